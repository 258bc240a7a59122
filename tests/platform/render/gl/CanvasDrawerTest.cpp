/*
 * Draws canvases off screen and checks the pixels, both against stored reference pictures and at
 * single points with known colours. A test builds its objects through the fixture's helpers, calls
 * Draw(), which updates the canvases and keeps the picture, and then reads it with At(); a change
 * made after Draw() shows only once it is called again. The renderer is shared by the whole suite,
 * while the world, the camera and the screen size are set up afresh for each test. Covered are
 * image types, masks, group alpha, canvases in the scene's depth, raw images, batching and button
 * tints.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/app/Screen.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/images/Bitmap.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/RenderTexture.h"
#include "platform/render/materials/Texture.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/mesh/PrimitiveMeshes.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/masks/Mask.h"
#include "platform/ui/masks/RectMask2D.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/ReferencePicture.h"
#include "tests/support/TempFolder.h"

using brenloch::test::MatchesReferencePicture;
using brenloch::test::Pixel;
using brenloch::test::PixelAt;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

// The element positions in the tests are worked out for this size, one canvas unit to a pixel, so
// changing it moves the sampled points off their targets.
constexpr int kCanvasWidth = 160;
constexpr int kCanvasHeight = 120;

// The canvases of a fresh world drawn by the off-screen renderer over a grey camera.
class CanvasDrawerTest : public testing::Test {
protected:
    // Created once for the suite and reused, so a test must not rely on a renderer that has drawn
    // nothing yet.
    static void SetUpTestSuite() {
        offscreen_ = std::make_unique<brenloch::test::OffscreenRenderer>(kCanvasWidth, kCanvasHeight);
    }
    static void TearDownTestSuite() { offscreen_.reset(); }

    void SetUp() override {
        // Must match the size the renderer was made with, or canvas units and picture pixels would
        // no longer agree.
        engine::Screen::SetResolution(kCanvasWidth, kCanvasHeight, false);
        auto eye = GameObject::Create("Camera");
        eye->transform().SetPosition({0.0f, 0.0f, -5.0f});
        camera_ = eye->AddComponent<engine::Camera>();
        camera_->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera_->SetBackgroundColor(Color::gray());
        // No test here adds a light, so the cubes are lit by the ambient colour.
        engine::RenderSettings::SetAmbientLight(Color::white());
    }
    void TearDown() override { engine::Screen::ResetState(); }

    void Draw() {
        // Brings the canvases up to date first, because objects made or changed within a test have
        // not been through a frame yet.
        engine::Canvas::ForceUpdateCanvases();
        picture_ = offscreen_->Draw();
    }
    // Counts from the lower left corner like the canvas units, so results of WorldToScreenPoint
    // can be passed straight in.
    Pixel At(float x, float y) const { return PixelAt(picture_, x, y); }

    static Ref<GameObject> MakeCanvas(const std::string& name) {
        auto canvas = GameObject::Create(name);
        // The render mode keeps its default; tests that need a camera or world canvas set it
        // themselves.
        canvas->AddComponent<engine::Canvas>();
        return canvas;
    }
    // An element of `size` whose lower left corner is `corner` of its parent's rect.
    static Ref<GameObject> MakeElement(const std::string& name, GameObject& parent, Vector2 corner,
                                       Vector2 size) {
        auto object = GameObject::Create(name);
        Place(*object, parent, corner, size);
        return object;
    }
    // With both anchors and the pivot at zero, the size delta is the plain size and the anchored
    // position is the lower left corner. Corner {10, 70} and size {60, 40} cover x from 10 to 70
    // and y from 70 to 110 when the parent starts at the origin.
    static void Place(GameObject& object, GameObject& parent, Vector2 corner, Vector2 size) {
        auto& area = engine::RectTransform::Require(object);
        area.SetParent(&parent.transform(), false);
        area.SetAnchorMin(Vector2::zero());
        area.SetAnchorMax(Vector2::zero());
        area.SetPivot(Vector2::zero());
        area.SetSizeDelta(size);
        area.SetAnchoredPosition(corner);
    }
    static Image& MakeImage(const std::string& name, GameObject& parent, Vector2 corner, Vector2 size,
                            const std::shared_ptr<engine::Sprite>& sprite = nullptr,
                            const Color& color = Color::white()) {
        engine::Ref<Image> image = MakeElement(name, parent, corner, size)->AddComponent<Image>();
        // Hands over a plain pointer; the tests keep their shared_ptr to the sprite until after
        // the draw.
        image->SetSprite(sprite.get());
        image->SetColor(color);
        return *image;
    }

    // A texture of width x height whose pixel (x, y from the bottom) has the colour `paint` gives it.
    template <class Paint>
    static Ref<engine::Texture> MakeTexture(const std::string& name, int width, int height, Paint paint) {
        std::vector<std::uint8_t> rgba;
        // The pixel data starts with the top row while `paint` counts y from the bottom, so the
        // rows are walked downwards. For a height of 16 the first bytes come from y = 15.
        for (int row = height - 1; row >= 0; --row) {
            for (int column = 0; column < width; ++column) {
                const Color color = paint(column, row);
                for (const float channel : {color.r, color.g, color.b, color.a})
                    rgba.push_back(static_cast<std::uint8_t>(channel * 255.0f));
            }
        }
        Ref<engine::Texture> texture = engine::Texture::Create(name, width, height);
        texture->SetPixels(std::move(rgba));
        return texture;
    }

    brenloch::test::EngineWorld world_;
    Ref<engine::Camera> camera_;
    engine::Bitmap picture_;
    // Static because the suite-level set-up, which has no fixture object, creates it.
    static inline std::unique_ptr<brenloch::test::OffscreenRenderer> offscreen_;
};

// Compares red, green and blue on a scale of 0 to 255 and leaves alpha out. Colours are cut down
// to whole numbers, as in MakeTexture, so 0.5 becomes 127 in both.
bool Near(const Pixel& pixel, const Color& color, int tolerance = 6) {
    return std::abs(pixel.r - static_cast<int>(color.r * 255.0f)) <= tolerance &&
           std::abs(pixel.g - static_cast<int>(color.g * 255.0f)) <= tolerance &&
           std::abs(pixel.b - static_cast<int>(color.b * 255.0f)) <= tolerance;
}

::testing::AssertionResult Shows(const Pixel& pixel, const Color& color) {
    // Uses the default tolerance; colours that may stray further are tested with Near() directly.
    if (Near(pixel, color))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the pixel is (" << pixel.r << ", " << pixel.g << ", " << pixel.b << ")";
}

const Color kFrameBorder{0.0f, 0.0f, 0.5f, 1.0f};
const Color kFrameInside = Color::yellow();

TEST_F(CanvasDrawerTest, SlicedTiledAndFilledImagesShowTheirSprites) {
    // A frame of a 4-pixel blue border round yellow, and a tile of red beside green.
    const auto frameTexture = MakeTexture("Frame", 16, 16, [](int x, int y) {
        return x < 4 || y < 4 || x >= 12 || y >= 12 ? kFrameBorder : kFrameInside;
    });
    // The last argument is the border, 4 pixels on each side, matching the painted frame.
    const auto frame = engine::Sprite::Create("Frame", frameTexture, {0, 0, 16, 16}, {4, 4, 4, 4});
    const auto tileTexture =
        MakeTexture("Tile", 10, 10, [](int x, int) { return x < 5 ? Color::red() : Color::green(); });
    const auto tile = engine::Sprite::Create("Tile", tileTexture, {0, 0, 10, 10});
    auto canvas = MakeCanvas("Canvas");
    // Covers x 10 to 70 and y 70 to 110, far larger than the 16-pixel sprite, so a stretched
    // border would be easy to tell from a kept one.
    MakeImage("Sliced", *canvas, {10, 70}, {60, 40}, frame).SetType(Image::Type::Sliced);
    MakeImage("Tiled", *canvas, {90, 70}, {60, 40}, tile).SetType(Image::Type::Tiled);
    const Image::FillMethod methods[] = {Image::FillMethod::Horizontal, Image::FillMethod::Vertical,
                                         Image::FillMethod::Radial90, Image::FillMethod::Radial180,
                                         Image::FillMethod::Radial360};
    for (int i = 0; i < 5; ++i) {
        // The five squares start at x = 4, 35, 66, 97 and 128 and cover y from 20 to 48. The
        // checks below add offsets within a square to these corners.
        Image& filled =
            MakeImage("Filled " + std::to_string(i), *canvas, {4.0f + 31.0f * static_cast<float>(i), 20.0f},
                      {28, 28}, nullptr, Color::cyan());
        filled.SetType(Image::Type::Filled);
        filled.SetFillMethod(methods[i]);
        // For the two straight fills this is 0.6 * 28 = 16.8 pixels, so offset 14 is filled and
        // offset 20 is not.
        filled.SetFillAmount(0.6f);
    }

    Draw();
    EXPECT_TRUE(MatchesReferencePicture(picture_, "canvas-images"));
    EXPECT_TRUE(Shows(At(11.5f, 90.0f), kFrameBorder)) << "the sliced image's border";
    EXPECT_TRUE(Shows(At(68.5f, 90.0f), kFrameBorder));
    // x = 20 is 10 pixels in. A border stretched with the image would be 4/16 * 60 = 15 pixels
    // wide and would still show here.
    EXPECT_TRUE(Shows(At(20.0f, 90.0f), kFrameInside)) << "the border stays 4 pixels wide";
    EXPECT_TRUE(Shows(At(40.0f, 108.5f), kFrameBorder));
    // The tiles start at the image's left edge, x = 90: red for 5 pixels, then green for 5. 142.5
    // is 52.5 pixels in, within the red half of the sixth tile.
    for (const float x : {92.5f, 102.5f, 142.5f})
        EXPECT_TRUE(Shows(At(x, 90.0f), Color::red())) << "a tile every 10 pixels, at " << x;
    for (const float x : {97.5f, 107.5f, 147.5f})
        EXPECT_TRUE(Shows(At(x, 90.0f), Color::green())) << x;
    // 60% of each: from the left, from the bottom, the diagonal's far side, most of the left and top half.
    EXPECT_TRUE(Shows(At(4 + 14, 34), Color::cyan()));
    EXPECT_TRUE(Shows(At(4 + 20, 34), Color::gray()));
    EXPECT_TRUE(Shows(At(35 + 14, 20 + 14), Color::cyan()));
    EXPECT_TRUE(Shows(At(35 + 14, 20 + 20), Color::gray()));
    // Seen from the lower left corner, 60% of the quarter turn is 54 degrees, starting at the left
    // edge. The point (4, 20) is about 11 degrees from that edge and the next one, (24, 4), about
    // 80.
    EXPECT_TRUE(Shows(At(66 + 4, 20 + 20), Color::cyan())) << "above the diagonal, near the left edge";
    EXPECT_TRUE(Shows(At(66 + 24, 20 + 4), Color::gray()));
    EXPECT_TRUE(Shows(At(97 + 4, 20 + 4), Color::cyan()));
    EXPECT_TRUE(Shows(At(97 + 24, 20 + 4), Color::gray()));
    // Going clockwise about the centre (14, 14) from straight down, 60% is 216 degrees. The point
    // (7, 21) lies at 135 degrees and the next one, (21, 7), at 315.
    EXPECT_TRUE(Shows(At(128 + 7, 20 + 21), Color::cyan()));
    EXPECT_TRUE(Shows(At(128 + 21, 20 + 7), Color::gray()));
}

// Unlike the test before it, the border comes from a scene file and the sprite from a picture on
// disk, so this covers the path from file to sliced image.
TEST_F(CanvasDrawerTest, ASlicedImageOfAScenesBorderedPictureKeepsItsCornersUnstretched) {
    // A 16-pixel picture: red 4-pixel corners, blue edges between them, yellow inside.
    const auto picture = MakeTexture("Picture", 16, 16, [](int x, int y) {
        // Both flags set means a corner, one means an edge between corners, none means the inside.
        const bool acrossEdge = x < 4 || x >= 12;
        const bool upEdge = y < 4 || y >= 12;
        return acrossEdge && upEdge ? Color::red() : acrossEdge || upEdge ? kFrameBorder : kFrameInside;
    });
    brenloch::test::TempFolder content;
    engine::Bitmap{16, 16, picture->pixels()}.WritePng(content.path() / "frame.png");
    // The content root is global, so the old one is kept and put back as soon as the scene has
    // loaded.
    const auto previousContent = engine::ContentFolder::root();
    // The scene names its picture by the relative path "frame.png", which is looked up under this
    // folder while loading.
    engine::ContentFolder::Use(content.path());
    const auto objects = engine::SceneFileReader::LoadText(
        R"({"objects": [{"id": 1, "name": "Frame", "components": [{"type": "Image", "fields": {"type": "Sliced",
            "sprite": {"path": "frame.png", "border": {"x": 4, "y": 4, "z": 4, "w": 4}}}}]}]})",
        "Frame.scene.json");
    engine::ContentFolder::Use(previousContent);
    // The loaded image has no canvas of its own; it needs this parent to be drawn.
    Place(*objects.front(), *MakeCanvas("Canvas"), {10, 70}, {60, 40});

    Draw();
    // Each point is 2 pixels in from two sides of the image, so within a 4-pixel corner.
    for (const Vector2 corner :
         {Vector2{12.0f, 72.0f}, Vector2{68.0f, 72.0f}, Vector2{12.0f, 108.0f}, Vector2{68.0f, 108.0f}})
        EXPECT_TRUE(Shows(At(corner.x, corner.y), Color::red())) << corner.x << ", " << corner.y;
    // 7 pixels in from the left. A stretched corner would be 15 pixels wide and still red here.
    EXPECT_TRUE(Shows(At(17.0f, 72.0f), kFrameBorder)) << "a corner stays 4 pixels wide";
    // 8 pixels up. A stretched corner would be 4/16 * 40 = 10 pixels high and still red here.
    EXPECT_TRUE(Shows(At(12.0f, 78.0f), kFrameBorder)) << "and 4 pixels high";
    EXPECT_TRUE(Shows(At(40.0f, 90.0f), kFrameInside));
}

TEST_F(CanvasDrawerTest, AScrollViewsContentIsCutAtItsViewportByEitherMask) {
    auto canvas = MakeCanvas("Canvas");
    // Builds one viewport with its row and returns the viewport's object, so that the two copies
    // differ in nothing but the mask added afterwards. The viewport covers y from 30 to 90, the
    // row y from 10 to 110 and x from left + 10 to left + 50.
    const auto scrollView = [&](const std::string& name, float left) {
        Image& viewport = MakeImage(name, *canvas, {left, 30}, {60, 60}, nullptr, Color::blue());
        // Taller than the viewport and hanging out of both ends.
        MakeImage(name + " Row", viewport.gameObject(), {10, -20}, {40, 100}, nullptr, Color::red());
        return &viewport.gameObject();
    };
    GameObject* rectMasked = scrollView("Rect Masked", 10);
    rectMasked->AddComponent<engine::RectMask2D>();
    GameObject* stencilMasked = scrollView("Stencil Masked", 90);
    // With its graphic hidden, the viewport image still shapes the stencil but leaves no blue
    // behind.
    stencilMasked->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);

    Draw();
    EXPECT_TRUE(MatchesReferencePicture(picture_, "scroll-view-masks"));
    for (const float left : {10.0f, 90.0f}) {
        SCOPED_TRACE(left);
        // left + 30 is the middle of the row. The heights 25 and 95 used next are within the row
        // but 5 pixels outside the viewport, so red there would mean the mask did not cut.
        EXPECT_TRUE(Shows(At(left + 30, 60), Color::red())) << "the row inside the viewport";
        EXPECT_TRUE(Shows(At(left + 30, 25), Color::gray())) << "the row below the viewport is cut";
        EXPECT_TRUE(Shows(At(left + 30, 95), Color::gray())) << "the row above the viewport is cut";
    }
    // 5 pixels into the viewport and left of the row, where the viewport's own image is uncovered.
    EXPECT_TRUE(Shows(At(15, 60), Color::blue())) << "a rect mask's own image shows";
    EXPECT_TRUE(Shows(At(95, 60), Color::gray())) << "the stencil mask's image only cuts";
}

// The panel covers (20, 20) to (140, 100), the button (40, 40) to (80, 80) and the badge (110, 70)
// to (130, 90), which is where the sampled points come from.
TEST_F(CanvasDrawerTest, ACanvasGroupAtHalfAlphaHalvesWhatIsUnderIt) {
    auto canvas = MakeCanvas("Canvas");
    Image& panel = MakeImage("Panel", *canvas, {20, 20}, {120, 80}, nullptr, Color::white());
    MakeImage("Button", panel.gameObject(), {20, 20}, {40, 40}, nullptr, Color::red());
    // The group's alpha reaches the panel and the button separately. Each is blended at one half
    // by itself, so the panel shows through the button.
    panel.gameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    // A group that ignores the groups above it shows at its own alpha.
    Image& badge = MakeImage("Badge", panel.gameObject(), {90, 50}, {20, 20}, nullptr, Color::blue());
    badge.gameObject().AddComponent<engine::CanvasGroup>()->SetIgnoreParentGroups(true);
    // Added last and as large as the canvas, so a filled rectangle for the text would blacken the
    // other sampled points too.
    auto label = MakeElement("Label", *canvas, {0, 0}, {160, 120});
    label->AddComponent<engine::Text>()->SetColor(Color::black());

    Draw();
    EXPECT_TRUE(MatchesReferencePicture(picture_, "canvas-group-half-alpha"));
    const float grey = Color::gray().r;
    // White at one half over a grey of 0.5 gives 0.75.
    EXPECT_TRUE(Shows(At(100, 60), {(1.0f + grey) / 2, (1.0f + grey) / 2, (1.0f + grey) / 2, 1.0f}));
    // The button is blended over that 0.75, so green and blue end at 0.375 and red at (1 + 0.75) /
    // 2 = 0.875.
    const float underRed = (1.0f + grey) / 2 / 2;
    EXPECT_TRUE(Shows(At(50, 50), {(1.0f + underRed * 2) / 2, underRed, underRed, 1.0f}))
        << "half of red over half of white over grey";
    EXPECT_TRUE(Shows(At(5, 5), Color::gray())) << "a text draws no rectangle";
    EXPECT_TRUE(Shows(At(120, 80), Color::blue()));
}

TEST_F(CanvasDrawerTest, CameraAndWorldCanvasesDrawInDepthWithTheScene) {
    auto cube = GameObject::Create("Cube");
    cube->transform().SetPosition({0.0f, 0.0f, 0.0f});
    cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::PrimitiveMeshes::Get(engine::PrimitiveType::Cube));
    cube->AddComponent<engine::MeshRenderer>()->SetMaterials({engine::Material("Green", Color::green())});
    // Behind the cube, covering the camera's view.
    auto backdrop = MakeCanvas("Backdrop");
    engine::Ref<engine::Canvas> behind = backdrop->GetComponent<engine::Canvas>();
    behind->SetWorldCamera(camera_);
    // With the camera at z = -5, the plane stands at z = 3, behind the cube, which ends at 0.5.
    behind->SetPlaneDistance(8.0f);
    behind->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    MakeImage("Sky", *backdrop, {0, 0}, {160, 120}, nullptr, Color::blue());
    // A 1 x 1 sign standing in the scene in front of the cube, to its right and turned a little.
    auto sign = GameObject::Create("Sign");
    auto& signArea = engine::RectTransform::Require(*sign);
    engine::Ref<engine::Canvas> world = sign->AddComponent<engine::Canvas>();
    world->SetRenderMode(engine::RenderMode::WorldSpace);
    signArea.SetSizeDelta({100, 100});
    // 100 units at a scale of 0.01 make a sign one world unit wide.
    signArea.SetLocalScale({0.01f, 0.01f, 0.01f});
    signArea.SetPosition({1.4f, 0.6f, -1.0f});
    signArea.SetRotation(engine::Quaternion::Euler(0.0f, 20.0f, 0.0f));
    auto& board = MakeImage("Board", *sign, {0, 0}, {100, 100}, nullptr, Color::red());
    // The lower anchor is already at zero from Place(), so with the upper one at one and no size
    // delta the board fills the sign.
    board.rectTransform()->SetAnchorMax(Vector2::one());
    board.rectTransform()->SetSizeDelta(Vector2::zero());
    // Half in the cube: the part inside it is hidden.
    auto halfHidden = GameObject::Create("Half Hidden");
    auto& halfArea = engine::RectTransform::Require(*halfHidden);
    halfHidden->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    halfArea.SetSizeDelta({100, 100});
    // 100 * 0.006 = 0.6 world units. Centred on (-0.5, -0.6), it spans x from -0.8 to -0.2 and y
    // from -0.9 to -0.3, and so overlaps the cube's corner at (-0.5, -0.5).
    halfArea.SetLocalScale({0.006f, 0.006f, 0.006f});
    halfArea.SetPosition({-0.5f, -0.6f, 0.0f});
    MakeImage("Half", *halfHidden, {0, 0}, {100, 100}, nullptr, Color::magenta());

    Draw();
    EXPECT_TRUE(MatchesReferencePicture(picture_, "camera-and-world-canvases"));
    // Going through the camera's own projection keeps the sampled pixels on their targets if the
    // view changes.
    const Vector3 centre = camera_->WorldToScreenPoint(Vector3::zero());
    EXPECT_TRUE(Near(At(centre.x, centre.y), Color::green(), 40)) << "the cube in front of the backdrop";
    EXPECT_TRUE(Shows(At(3, kCanvasHeight - 3), Color::blue())) << "the backdrop around it";
    const Vector3 onSign = camera_->WorldToScreenPoint(signArea.TransformPoint({0, 0, 0}));
    EXPECT_TRUE(Shows(At(onSign.x, onSign.y), Color::red())) << "the sign in front of the cube";
    // Left of and below the cube, whose sides are at -0.5, so nothing stands in front of it.
    const Vector3 outside = camera_->WorldToScreenPoint({-0.7f, -0.7f, 0.0f});
    EXPECT_TRUE(Shows(At(outside.x, outside.y), Color::magenta())) << "the part out of the cube";
    // On the same canvas but within the cube, whose front face at z = -0.5 is nearer to the
    // camera.
    const Vector3 inside = camera_->WorldToScreenPoint({-0.4f, -0.4f, 0.0f});
    EXPECT_TRUE(Near(At(inside.x, inside.y), Color::green(), 40)) << "the part inside the cube is hidden";
}

TEST_F(CanvasDrawerTest, ARawImageShowsItsUvRectOfATextureOrOfACamerasRenderTexture) {
    // Left half red, right half blue.
    const auto halves =
        MakeTexture("Halves", 40, 2, [](int x, int) { return x < 20 ? Color::red() : Color::blue(); });
    auto canvas = MakeCanvas("Canvas");
    engine::Ref<engine::RawImage> right =
        MakeElement("Right", *canvas, {10, 10}, {60, 40})->AddComponent<engine::RawImage>();
    right->SetTexture(halves);
    // Starts at half the width and takes half the width. With the full texture, x = 15 below would
    // show red.
    right->SetUvRect({0.5f, 0.0f, 0.5f, 1.0f});
    // A camera far off draws a green cube on magenta into the texture the second image shows.
    Ref<engine::RenderTexture> target = engine::RenderTexture::Create(32, 32, 24);
    auto eye = GameObject::Create("Surface Camera");
    // 50 units to the side of the main camera, so neither camera has the other's cube in view.
    eye->transform().SetPosition({50.0f, 0.0f, -3.0f});
    engine::Ref<engine::Camera> surfaceCamera = eye->AddComponent<engine::Camera>();
    surfaceCamera->SetTargetTexture(target);
    surfaceCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    surfaceCamera->SetBackgroundColor(Color::magenta());
    // The texture has to be filled before the canvas showing it is drawn in the same Draw() call;
    // the lower depth puts this camera ahead of the main one.
    surfaceCamera->SetDepth(-1.0f);
    auto cube = GameObject::Create("Cube");
    cube->transform().SetPosition({50.0f, 0.0f, 0.0f});
    cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::PrimitiveMeshes::Get(engine::PrimitiveType::Cube));
    cube->AddComponent<engine::MeshRenderer>()->SetMaterials({engine::Material("Green", Color::green())});
    engine::Ref<engine::RawImage> surface =
        MakeElement("Surface", *canvas, {90, 10}, {60, 60})->AddComponent<engine::RawImage>();
    surface->SetTexture(target);

    Draw();
    EXPECT_TRUE(Shows(At(15, 30), Color::blue())) << "only the right half of the texture";
    EXPECT_TRUE(Shows(At(65, 30), Color::blue()));
    // The image covers x 90 to 150 and y 10 to 70, so this is its centre and the next point is 2
    // pixels in from its corner.
    EXPECT_TRUE(Shows(At(120, 40), Color::green())) << "the camera's picture in the middle";
    EXPECT_TRUE(Shows(At(92, 12), Color::magenta())) << "and its background at the edge";
}

TEST_F(CanvasDrawerTest, ImagesOfOneSpriteDrawTogether) {
    const auto tileTexture = MakeTexture("Tile", 2, 2, [](int, int) { return Color::white(); });
    const auto tile = engine::Sprite::Create("Tile", tileTexture, {0, 0, 2, 2});
    auto canvas = MakeCanvas("Canvas");
    // Adds to the canvas instead of replacing what is there: the second call's 29 images join the
    // first one, which makes thirty.
    const auto drawsWith = [&](int images) {
        for (int i = 0; i < images; ++i)
            MakeImage("Icon", *canvas, {static_cast<float>(i * 3), 0.0f}, {2, 2}, tile);
        Draw();
        return offscreen_->renderer().drawCalls();
    };
    // Kept as a baseline, so the test does not depend on how many draws go to anything other than
    // the images.
    const int one = drawsWith(1);
    EXPECT_EQ(drawsWith(29), one) << "thirty images of one sprite are one draw";
    // Having no sprite, it uses another texture than the icons and cannot share their draw.
    MakeImage("Plain", *canvas, {100, 100}, {4, 4});
    Draw();
    EXPECT_EQ(offscreen_->renderer().drawCalls(), one + 1) << "one more for the white texture";
}

// Four buttons as a scene file gives them, white images naming themselves as target graphic.
std::string ButtonRowScene() {
    std::string objects;
    const char* names[] = {"Idle", "Hovered", "Pressed", "Disabled"};
    for (int index = 0; index < 4; ++index) {
        const std::string id = std::to_string(index + 1);
        // The id is written twice per button, once for the object and once in the reference by
        // which the button names its own image. The comma goes before each entry but the first,
        // which keeps the JSON valid.
        objects += std::string(index > 0 ? "," : "") + R"({"id": )" + id + R"(, "name": ")" + names[index] +
                   R"(", "components": [{"type": "Image"}, {"type": "Button", "fields": {"targetGraphic":
                   {"object": )" +
                   id + R"(, "component": "Image"}, "interactable": )" + (index == 3 ? "false" : "true") +
                   "}}]}";
    }
    return R"({"objects": [)" + objects + "]}";
}

TEST_F(CanvasDrawerTest, AButtonShowsItsStateInTheDefaultTintAlsoInAPausedGame) {
    const auto objects = engine::SceneFileReader::LoadText(ButtonRowScene(), "Buttons.scene.json");
    auto canvas = MakeCanvas("Canvas");
    // The buttons start at x = 5, 45, 85 and 125 and are 30 wide, so their centres are at 20, 60,
    // 100 and 140, the points sampled below.
    for (std::size_t index = 0; index < objects.size(); ++index)
        Place(*objects[index], *canvas, {5.0f + 40.0f * static_cast<float>(index), 40}, {30, 40});
    // Stops scaled time, so the tints can reach their ends only if the fade runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    engine::PointerEventData pointer;
    objects[1]->GetComponent<engine::Button>()->OnPointerEnter(pointer);
    // The pointer enters before it presses, as with a real pointer; this button must end in the
    // pressed tint and not the hovered one.
    objects[2]->GetComponent<engine::Button>()->OnPointerEnter(pointer);
    objects[2]->GetComponent<engine::Button>()->OnPointerDown(pointer);
    world_.Step();
    Draw();
    // After one frame the fade is still under way. The full tint is 10 steps from white, more than
    // the tolerance of 6, so the check can tell them apart.
    EXPECT_FALSE(Shows(At(60, 60), Color(245, 245, 245, 255) / 255.0f)) << "the tint fades in";
    // Long enough for the fade to finish, so the colours below are the final ones.
    world_.StepSeconds(0.2);
    Draw();

    EXPECT_TRUE(MatchesReferencePicture(picture_, "button-states"));
    const float grey = Color::gray().r;
    // The disabled tint is 200 at an alpha of 128, blended over the grey background: 0.784 * 0.502
    // + 0.5 * 0.498 is about 0.643, or 163 of 255.
    const float disabled = 200.0f / 255.0f * (128.0f / 255.0f) + grey * (1.0f - 128.0f / 255.0f);
    struct Case {
        float x;
        Color shown;
    };
    const Case cases[] = {{20, Color::white()},
                          {60, Color(245, 245, 245, 255) / 255.0f},
                          {100, Color(200, 200, 200, 255) / 255.0f},
                          {140, {disabled, disabled, disabled, 1.0f}}};
    for (const Case& c : cases)
        EXPECT_TRUE(Shows(At(c.x, 60), c.shown)) << c.x;
}

}  // namespace
