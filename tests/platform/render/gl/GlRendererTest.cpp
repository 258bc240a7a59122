/*
 * Draws small scenes off screen through the GL renderer and checks the pixels that come out, from
 * shadows, camera order and sky to blending, water, canvas rectangles and draw counts. A test
 * builds its scene with the fixture's helpers or from scene text, draws it, and keeps the picture
 * in lastPicture_. It then looks up a world point with At or a picture position with PixelAt,
 * where row 0 is the bottom. At reads the stored picture, so a change to the scene shows there
 * only after another draw has been stored. One renderer serves the whole suite, while the engine
 * world is new for each test and the screen and quality settings are reset after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/app/QualitySettings.h"
#include "platform/core/app/Screen.h"
#include "platform/core/assets/AssetAddress.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/RenderMessages.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlSky.h"
#include "platform/render/images/Bitmap.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/RenderTexture.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/mesh/PrimitiveMeshes.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/Text.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/ReferencePicture.h"
#include "tests/support/TempFolder.h"

using brenloch::test::MatchesReferencePicture;
using brenloch::test::Pixel;
using brenloch::test::PixelAt;
using engine::Camera;
using engine::CameraClearFlags;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

// Many expected positions below are worked out by hand from this 160 by 120 size, above all those
// of the canvas test, so changing it means recomputing them and the reference pictures.
constexpr int kWidth = 160;
constexpr int kHeight = 120;
// As bytes this is about (51, 77, 102). IsBackground and the blending checks repeat those numbers
// as literals, so they must change together with this colour.
const Color kBackground{0.2f, 0.3f, 0.4f, 1.0f};

// The off-screen renderer shared by the tests, each over a fresh world on a screen of the window's size.
class GlRendererTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the tests share one renderer. Whatever that
    // renderer keeps between frames therefore carries over from one test to the next.
    static void SetUpTestSuite() {
        drawing_ = std::make_unique<brenloch::test::OffscreenRenderer>(kWidth, kHeight);
    }
    // Releases the renderer here instead of leaving it to the destruction of static objects at
    // program exit, whose order across source files is not fixed.
    static void TearDownTestSuite() { drawing_.reset(); }

    // Cameras project to pixels of the engine's screen, so its size has to equal that of the
    // off-screen picture, or At would read the wrong place.
    void SetUp() override { engine::Screen::SetResolution(kWidth, kHeight, false); }
    // Runs even when an assertion ended the test early, so switching shadows off in one test does
    // not leak into the next.
    void TearDown() override {
        engine::QualitySettings::ResetState();
        engine::Screen::ResetState();
    }

    // Returns the picture without storing it. A test that wants to use At afterwards has to assign
    // the result to lastPicture_ itself.
    static engine::Bitmap Draw() { return drawing_->Draw(); }

    // Clears to kBackground unless the test changes that, which is what lets IsBackground
    // recognise empty places. Passing {} as lookAt aims the camera at the world's origin.
    static Ref<Camera> MakeCamera(const std::string& name, const Vector3& position, const Vector3& lookAt) {
        auto object = GameObject::Create(name);
        object->transform().SetPosition(position);
        // Comes after the position is set, because the direction to look in is worked out from
        // where the camera stands.
        object->transform().LookAt(lookAt);
        Ref<Camera> camera = object->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(kBackground);
        return camera;
    }

    // Gives the object one material of its own in the given colour, named after the object. The
    // mesh is the shared primitive, so a test that wants to edit vertices has to put in a copy
    // first.
    static Ref<GameObject> MakeShape(const std::string& name, PrimitiveType type, const Vector3& position,
                                     const Color& color) {
        auto object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMeshes::Get(type));
        object->AddComponent<engine::MeshRenderer>()->SetMaterials({engine::Material(name, color)});
        return object;
    }

    // Sets only the rotation, since a directional light is defined by its direction. The object
    // stays at the default position.
    static Ref<engine::Light> MakeLight(engine::LightType type, const Vector3& eulerAngles) {
        auto object = GameObject::Create("Sun");
        object->transform().SetRotation(Quaternion::Euler(eulerAngles));
        Ref<engine::Light> light = object->AddComponent<engine::Light>();
        light->type = type;
        return light;
    }

    // Projects the world point through the camera and reads that pixel of the last stored picture.
    // There is no depth test here: the result is whatever was drawn frontmost along that line of
    // sight, so passing a sphere's centre reads its near surface. The point must lie in front of
    // the camera and inside the picture.
    static Pixel At(const Camera& camera, const Vector3& world) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        return PixelAt(lastPicture_, screen.x, screen.y);
    }

    // Built anew with the fixture object before each SetUp, so objects and logged messages of one
    // test are not counted in another.
    brenloch::test::EngineWorld world_;
    static inline std::unique_ptr<brenloch::test::OffscreenRenderer> drawing_;
    // Static because At is static. It outlives a single test, so each test that uses At has to
    // store its own picture first.
    static inline engine::Bitmap lastPicture_;
};

// The margin of 2 absorbs rounding: 0.3 * 255 is 76.5, which may come out as 76 or 77.
bool IsBackground(const Pixel& pixel) {
    return std::abs(pixel.r - 51) <= 2 && std::abs(pixel.g - 77) <= 2 && std::abs(pixel.b - 102) <= 2;
}

// Checks the shadow by comparing two spots of the same white ground, first with shadows and then
// with them disabled. The second picture shows that the darkness came from the shadow and not from
// the angle or the ground's colour.
TEST_F(GlRendererTest, LitCubeAndSphereCastTheSunsShadowOnTheGround) {
    Ref<Camera> camera = MakeCamera("Camera", {0.0f, 3.0f, -5.0f}, {0.0f, 0.4f, 0.0f});
    auto ground = MakeShape("Ground", PrimitiveType::Plane, {}, Color::white());
    ground->transform().SetLocalScale({0.5f, 1.0f, 0.5f});
    MakeShape("Cube", PrimitiveType::Cube, {-0.9f, 0.5f, 0.0f}, Color::red());
    MakeShape("Sphere", PrimitiveType::Sphere, {0.9f, 0.5f, 0.0f}, Color::blue());
    // From behind, so the shadows fall toward the camera.
    Ref<engine::Light> sun = MakeLight(engine::LightType::Directional, {50.0f, 150.0f, 0.0f});
    sun->shadows = engine::LightShadows::Hard;
    // Where the sun's ray past the middle of the cube's top meets the ground, and a lit spot beside it.
    const Vector3 forward = sun->transform().forward();
    // Follows the ray from the cube's top, at height 1, down to height 0. forward.y is negative,
    // so the factor is positive: with a pitch of 50 degrees it is about -0.77, the factor is about
    // 1.31, and the ray drops by exactly 1.
    const Vector3 shadowed = Vector3(-0.9f, 1.0f, 0.0f) + forward * (-1.0f / forward.y);
    const Vector3 lit(0.0f, 0.0f, -1.8f);

    lastPicture_ = Draw();
    EXPECT_TRUE(MatchesReferencePicture(lastPicture_, "lit-cube-and-sphere"));
    // Their faces toward the camera are in their own shade: the ambient light alone.
    const Pixel cube = At(*camera, {-0.9f, 0.5f, 0.0f});
    EXPECT_GT(cube.r, 40);
    EXPECT_LT(cube.g + cube.b, 10);
    const Pixel sphere = At(*camera, {0.9f, 0.5f, 0.0f});
    EXPECT_GT(sphere.b, 40);
    EXPECT_LT(sphere.r + sphere.g, 10);
    // Two pixels in from the top left corner, above the far edge of the ground, so only the
    // cleared colour can be there.
    EXPECT_TRUE(IsBackground(PixelAt(lastPicture_, 1, kHeight - 2)));
    const Pixel inShadow = At(*camera, shadowed);
    const Pixel inSun = At(*camera, lit);
    // The gap of 100 is far more than rounding or smoothing could cause, yet leaves the exact
    // strength of the ambient light open.
    EXPECT_LT(inShadow.r + 100, inSun.r) << "the ground in the cube's shadow is darker";

    engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable);
    lastPicture_ = Draw();
    // Compares with inSun from the first picture, which was lit the same way, so the formerly
    // shadowed spot must now reach the full sunlit value.
    EXPECT_NEAR(At(*camera, shadowed).r, inSun.r, 8) << "without shadows the ground is lit alike";
}

// The three cameras stand in the same place, so any difference between their pictures comes from
// depth, clear flags, rect or mask. By depth they draw as behind, main, inset.
TEST_F(GlRendererTest, CamerasDrawInDepthOrderIntoTheirRectsShowingTheirCullingMask) {
    constexpr int kHiddenLayer = 9;
    Ref<Camera> main = MakeCamera("Main", {0.0f, 0.0f, -4.0f}, {});
    // Clears no colour, so the red left by the camera behind remains wherever the main camera
    // draws nothing.
    main->SetClearFlags(CameraClearFlags::Depth);
    Ref<Camera> inset = MakeCamera("Inset", {0.0f, 0.0f, -4.0f}, {});
    // Fractions of the screen: the inset covers columns 96 to 159 and rows 72 to 119. The shapes
    // lie at height 0, which the main camera puts on the middle row 60, so the inset does not
    // cover them there.
    inset->SetRect({0.6f, 0.6f, 0.4f, 0.4f});
    inset->SetDepth(1.0f);
    inset->SetBackgroundColor(Color::green());
    // Every bit is set except bit 9, so the inset draws all layers but the hidden one.
    inset->SetCullingMask(~(1 << kHiddenLayer));
    // Made last, so creation order alone would draw it last: its depth puts it first.
    Ref<Camera> behind = MakeCamera("Behind", {0.0f, 0.0f, -4.0f}, {});
    behind->SetBackgroundColor(Color::red());
    behind->SetDepth(-1.0f);
    MakeShape("Cube", PrimitiveType::Cube, {-0.8f, 0.0f, 0.0f}, Color::white());
    auto hidden = MakeShape("Hidden", PrimitiveType::Sphere, {0.8f, 0.0f, 0.0f}, Color::yellow());
    hidden->SetLayer(kHiddenLayer);
    // With full white ambient light and no lamp the shapes show their own colour unshaded, so the
    // checks can expect nearly full channels.
    engine::RenderSettings::SetAmbientLight(Color::white());

    lastPicture_ = Draw();
    EXPECT_TRUE(MatchesReferencePicture(lastPicture_, "three-cameras"));
    const Pixel corner = PixelAt(lastPicture_, 1, 1);
    EXPECT_EQ(corner.r, 255) << "the main camera cleared depth only, over the camera behind";
    EXPECT_EQ(corner.g, 0);
    // Two pixels inside the inset's lower left corner, at column 98 and row 74, to stay clear of
    // the rect's border.
    const Pixel insetCorner = PixelAt(lastPicture_, kWidth * 0.6f + 2, kHeight * 0.6f + 2);
    EXPECT_EQ(insetCorner.g, 255);
    EXPECT_EQ(insetCorner.r, 0);
    const Pixel hiddenInMain = At(*main, {0.8f, 0.0f, 0.0f});
    EXPECT_GT(hiddenInMain.r, 200);
    EXPECT_GT(hiddenInMain.g, 200);
    EXPECT_LT(hiddenInMain.b, 30);
    // The inset's own projection takes its rect into account, so the same world point as before
    // now lands inside the small picture.
    const Pixel hiddenInInset = At(*inset, {0.8f, 0.0f, 0.0f});
    EXPECT_EQ(hiddenInInset.g, 255) << "the inset's mask leaves the sphere out";
    EXPECT_EQ(hiddenInInset.r, 0);
    const Pixel cubeInInset = At(*inset, {-0.8f, 0.0f, 0.0f});
    // Three full channels sum to 765, so a value above 700 means nearly white and cannot be the
    // green ground, which reaches only 255.
    EXPECT_GT(cubeInInset.r + cubeInInset.g + cubeInInset.b, 700);
}

// Derives the expected bytes from the sky's own constants, so tuning the ground colour or the
// exposure needs no change here. The exposure is multiplied in because the drawn ground carries it
// too.
bool IsGround(const Pixel& pixel) {
    const Color ground = engine::GlSky::kGround * engine::GlSky::kExposure;
    return std::abs(pixel.r - static_cast<int>(std::lround(ground.r * 255.0f))) <= 2 &&
           std::abs(pixel.g - static_cast<int>(std::lround(ground.g * 255.0f))) <= 2 &&
           std::abs(pixel.b - static_cast<int>(std::lround(ground.b * 255.0f))) <= 2;
}

// Asks only that blue clearly leads the other channels, so the sky's exact shade and gradient may
// change without failing the test.
bool IsBlueSky(const Pixel& pixel) {
    return pixel.b > pixel.r + 60 && pixel.b > pixel.g + 30;
}

// The camera looks level, so the horizon lies on the middle row, 60, whatever its height. Rows 64
// and 56 probe just above and just below it, and column 5 keeps the probes to the left of the
// cube.
TEST_F(GlRendererTest, ACameraClearingToTheSkyboxShowsTheSkyAboveTheHorizonAndTheGroundBelow) {
    Ref<Camera> camera = MakeCamera("Camera", {0.0f, 1.0f, -4.0f}, {0.0f, 1.0f, 0.0f});
    camera->SetClearFlags(CameraClearFlags::Skybox);
    MakeShape("Cube", PrimitiveType::Cube, {0.0f, 0.5f, 0.0f}, Color::white());
    engine::RenderSettings::SetAmbientLight(Color::white());

    lastPicture_ = Draw();
    EXPECT_TRUE(MatchesReferencePicture(lastPicture_, "sky-level-camera"));
    const Pixel top = PixelAt(lastPicture_, 5, kHeight - 1);
    EXPECT_TRUE(IsBlueSky(top)) << "the sky above: " << top.r << " " << top.g << " " << top.b;
    const Pixel aboveHorizon = PixelAt(lastPicture_, 5, kHeight / 2 + 4);
    // Paler means more red: blue is already high at the top, so the red channel is the one that
    // shows the change.
    EXPECT_GT(aboveHorizon.r, top.r + 60) << "the sky pales toward the horizon";
    EXPECT_GT(aboveHorizon.b, 200);
    const Pixel bottom = PixelAt(lastPicture_, 5, 0);
    EXPECT_TRUE(IsGround(bottom)) << "the ground below: " << bottom.r << " " << bottom.g << " " << bottom.b;
    EXPECT_TRUE(IsGround(PixelAt(lastPicture_, 5, kHeight / 2 - 4)));
    const Pixel cube = At(*camera, {0.0f, 0.5f, -0.5f});
    EXPECT_GT(cube.r + cube.g + cube.b, 700) << "the scene stands in front of the sky";

    // Looking down, the horizon rises: the middle of the picture is ground, its top still sky.
    camera->transform().SetRotation(Quaternion::Euler({20.0f, 0.0f, 0.0f}));
    lastPicture_ = Draw();
    EXPECT_TRUE(IsGround(PixelAt(lastPicture_, 5, kHeight / 2)));
    EXPECT_TRUE(IsBlueSky(PixelAt(lastPicture_, 5, kHeight - 1)));
}

// Two separate scenes share the world: the mirror's cube stands at x = 20 on its own layer, and
// each camera's mask leaves out the other's objects. Green or magenta can therefore reach the main
// picture only through the texture.
TEST_F(GlRendererTest, ACameraDrawsIntoARenderTextureThatAQuadShows) {
    constexpr int kMirroredLayer = 10;
    Ref<engine::RenderTexture> target = engine::RenderTexture::Create(64, 64, 24);
    Ref<Camera> mirror = MakeCamera("Mirror", {20.0f, 0.0f, -3.0f}, {20.0f, 0.0f, 0.0f});
    mirror->SetTargetTexture(target);
    mirror->SetBackgroundColor(Color::magenta());
    // Puts the mirror before the main camera, so the texture is already filled when the quad that
    // shows it is drawn in the same frame.
    mirror->SetDepth(-1.0f);
    mirror->SetCullingMask(1 << kMirroredLayer);
    MakeShape("Mirrored", PrimitiveType::Cube, {20.0f, 0.0f, 0.0f}, Color::green())->SetLayer(kMirroredLayer);
    Ref<Camera> main = MakeCamera("Main", {0.0f, 0.0f, -2.0f}, {});
    main->SetCullingMask(~(1 << kMirroredLayer));
    auto screen = MakeShape("Screen", PrimitiveType::Quad, {}, Color::white());
    screen->transform().SetLocalScale({1.5f, 1.5f, 1.0f});
    screen->GetComponent<engine::MeshRenderer>()->materials()[0].SetTexture("_MainTex", target);
    engine::RenderSettings::SetAmbientLight(Color::white());

    lastPicture_ = Draw();
    EXPECT_TRUE(MatchesReferencePicture(lastPicture_, "render-texture-on-quad"));
    const Pixel centre = At(*main, {});
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.r + centre.b, 30);
    // The quad is 1.5 wide, so its border is at 0.75 and this point lies 0.05 inside. It shows the
    // texture's outermost pixels, where the mirror sees only its background beside the cube.
    const Pixel edge = At(*main, {-0.7f, 0.7f, 0.0f});
    EXPECT_GT(edge.r, 200) << "the render texture's background";
    EXPECT_GT(edge.b, 200);
    EXPECT_LT(edge.g, 30);
}

// Both kinds of geometry are drawn turned to the camera, and the probes are points on the line's
// path and a living particle's own position.
TEST_F(GlRendererTest, LinesAndParticlesFaceTheCamera) {
    Ref<Camera> camera = MakeCamera("Camera", {0.0f, 0.5f, -4.0f}, {0.0f, 0.5f, 0.0f});
    auto lineObject = GameObject::Create("Line");
    Ref<engine::LineRenderer> line = lineObject->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-1.5f, -0.3f, 0.0f}, {0.0f, -0.6f, 0.0f}, {1.5f, -0.3f, 0.0f}});
    line->width = 0.25f;
    line->startColor = Color::red();
    line->endColor = Color::yellow();
    // A fixed seed makes the particles take the same paths in every run, which the reference
    // picture depends on.
    engine::Random::InitState(3);
    auto sparks = GameObject::Create("Sparks");
    sparks->transform().SetPosition({0.0f, 0.3f, 0.0f});
    sparks->transform().SetRotation(Quaternion::Euler(-40.0f, 0.0f, 0.0f));
    Ref<engine::ParticleSystem> system = sparks->AddComponent<engine::ParticleSystem>();
    // Stops the system from emitting by itself, so exactly the 24 particles of the Emit call below
    // exist and can be counted.
    system->emission.enabled = false;
    system->shape.radius = 0.0f;
    system->main.startSpeed = 2.0f;
    system->main.startSize = 0.2f;
    system->main.startColor = Color::cyan();
    system->Emit(24);
    world_.Step(15);

    lastPicture_ = Draw();
    EXPECT_TRUE(MatchesReferencePicture(lastPicture_, "line-and-particles"));
    // The line falls by 0.3 over a width of 1.5, so 0.1 past its start it is at -0.3 - 0.02 =
    // -0.32. That is a thirtieth of the whole length, where hardly any of the end colour has mixed
    // in.
    const Pixel lineStart = At(*camera, {-1.4f, -0.32f, 0.0f});
    EXPECT_GT(lineStart.r, 200);
    EXPECT_LT(lineStart.g, 60);
    const Pixel lineEnd = At(*camera, {1.4f, -0.32f, 0.0f});
    EXPECT_GT(lineEnd.r, 200);
    EXPECT_GT(lineEnd.g, 180);
    // Fatal on failure, because front() below must not be called on an empty list.
    ASSERT_EQ(system->particleCount(), 24);
    const Pixel spark = At(*camera, system->particles().front().position);
    EXPECT_GT(spark.g, 200);
    EXPECT_GT(spark.b, 200);
    EXPECT_LT(spark.r, 30);
    EXPECT_TRUE(IsBackground(PixelAt(lastPicture_, 1, 1)));
}

// A round white dot on a clear ground, as a particle texture.
void WriteDotTexture(const std::filesystem::path& file) {
    // The bitmap starts as all zeros, black and fully clear, and pixels within 6 of the middle
    // become opaque white. On the row next to the middle, x = 2 lies 5.5 to the side and is
    // filled, while x = 1 lies 6.5 away and stays clear, so a border of two clear pixels remains.
    constexpr int kSide = 16;
    engine::Bitmap dot{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4, 0)};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The half moves from the pixel's corner to its centre, which keeps the dot
            // symmetrical about the middle of the even-sided bitmap.
            const float dx = static_cast<float>(x) + 0.5f - kSide / 2.0f;
            const float dy = static_cast<float>(y) + 0.5f - kSide / 2.0f;
            if (dx * dx + dy * dy <= (kSide / 2.0f - 2.0f) * (kSide / 2.0f - 2.0f))
                std::fill_n(dot.rgba.begin() + (y * kSide + x) * 4, 4, std::uint8_t{255});
        }
    }
    std::filesystem::create_directories(file.parent_path());
    dot.WritePng(file);
}

// Two systems of a scene file, each a still burst of grey dots: one mixed over the background by its
// opacity, one of two particles added onto it; between them a cone sprays particles that fade out.
TEST_F(GlRendererTest, ParticlesShowTheirTextureBlendedAsTheirSystemSays) {
    // The scene text names its texture by a relative path, so the content folder is pointed at
    // this temporary one for the test.
    brenloch::test::TempFolder content;
    const std::filesystem::path previousContent = engine::ContentFolder::root();
    engine::ContentFolder::Use(content.path());
    WriteDotTexture(content.path() / "textures/dot.png");
    Ref<Camera> camera = MakeCamera("Camera", {0.0f, 0.0f, -4.0f}, {});
    // Shared by both still systems and deliberately left open inside the render object, so that
    // each can append its own blend mode and close it. Speed 0 without a shape keeps the two
    // particles of a burst exactly on top of each other at the object's position.
    const std::string still =
        R"("main": {"startSpeed": 0, "startSize": 1, "startColor": {"r": 0.2, "g": 0.2, "b": 0.2, "a": 1}},
        "shape": {"enabled": false}, "render": {"texture": {"path": "textures/dot.png"}, )";
    engine::SceneFileReader::LoadText(
        R"({"objects": [
            {"id": 1, "name": "Mixed", "transform": {"position": {"x": -1.2, "y": 0.5, "z": 0}},
             "components": [{"type": "ParticleSystem", "fields": {)" +
            still + R"("blendMode": "Alpha"}, "emission": {"rateOverTime": 0, "bursts": [{"count": 2}]}}}]},
            {"id": 2, "name": "Added", "transform": {"position": {"x": 1.2, "y": 0.5, "z": 0}},
             "components": [{"type": "ParticleSystem", "fields": {)" +
            still +
            R"("blendMode": "Additive"}, "emission": {"rateOverTime": 0, "bursts": [{"count": 2}]}}}]},
            {"id": 3, "name": "Spray", "transform": {"position": {"x": 0, "y": -1, "z": 0},
                                                      "rotation": {"x": -0.70710678, "y": 0, "z": 0, "w": 0.70710678}},
             "components": [{"type": "ParticleSystem", "fields": {
                "main": {"startSpeed": 2, "startSize": 0.15, "startLifetime": 1, "startColor": {"r": 1, "g": 0.8, "b": 0.2, "a": 1}},
                "emission": {"rateOverTime": 60}, "shape": {"angle": 20, "radius": 0.1},
                "colorOverLifetime": {"enabled": true, "color": {"alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]}},
                "useAutoRandomSeed": false, "randomSeed": 5}}]}]})",
        "Particles.scene.json");
    // Stops here if the scene text logged an error, since wrong pixels further down would say much
    // less about the cause.
    ASSERT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
    world_.Step(40);

    lastPicture_ = Draw();
    EXPECT_TRUE(MatchesReferencePicture(lastPicture_, "particles-textured-and-blended"));
    // The grey is 0.2 * 255 = 51, which is also the background's red. Blue is what tells them
    // apart: 51 where the dot covers, 102 where it does not.
    const Pixel mixed = At(*camera, {-1.2f, 0.5f, 0.0f});
    EXPECT_NEAR(mixed.r, 51, 3) << "the opaque grey covers the background";
    EXPECT_NEAR(mixed.b, 51, 3);
    const Pixel added = At(*camera, {1.2f, 0.5f, 0.0f});
    // Both particles of the burst count: red is 51 + 51 + 51 = 153, green 179 and blue 204. All
    // stay below 255, so no channel is cut off and a missing particle would show.
    EXPECT_NEAR(added.r, 51 + 2 * 51, 4) << "two greys added onto the background";
    EXPECT_NEAR(added.g, 77 + 2 * 51, 4);
    EXPECT_NEAR(added.b, 102 + 2 * 51, 4);
    // The particle is 1 wide, so 0.45 to the side and up is still on its square. In the texture
    // that is about 10 pixels from the middle, well outside the dot's radius of 6.
    EXPECT_TRUE(IsBackground(At(*camera, {-1.2f + 0.45f, 0.5f + 0.45f, 0.0f}))) << "the dot's clear corner";
    EXPECT_TRUE(IsBackground(At(*camera, {1.2f - 0.45f, 0.5f - 0.45f, 0.0f})));
    // The spray starts at y = -1 and rises at speed 2, so a particle 0.2 higher is about 0.1
    // seconds old and has lost only a tenth of its opacity.
    const Pixel spray = At(*camera, {0.0f, -0.8f, 0.0f});
    EXPECT_GT(spray.r, 150) << "the spray's young particles, nearly opaque";
    // With a lifetime of 1 at speed 2 a particle rises at most 2, from -1 to 1, and its half size
    // adds less than 0.1.
    EXPECT_TRUE(IsBackground(At(*camera, {0.0f, 1.4f, 0.0f}))) << "beyond the spray's reach";
    engine::ContentFolder::Use(previousContent);
}

// Four surfaces of a scene file, their materials inline and in a material file, under a light shining from
// the camera: a lit and an unlit red cube, a half-clear blue pane over the background, and water whose
// reflection texture (yellow on the left, magenta on the right) is handed over by name as a script does.
TEST_F(GlRendererTest, MaterialsDrawLitUnlitTransparentAndWaterShowingItsReflection) {
    brenloch::test::TempFolder content;
    const std::filesystem::path previousContent = engine::ContentFolder::root();
    engine::ContentFolder::Use(content.path());
    std::filesystem::create_directories(content.path() / "materials");
    std::ofstream(content.path() / "materials/Water.mat.json")
        << R"({"name": "Water", "shader": "Water", "properties": {"_Color": {"color": [0.9, 1, 1, 1]},
               "_ReflectionTex": {"texture": {"key": "black"}}, "_WaveOffset": {"vector": [0, 0, 0, 0]}}})";
    Ref<Camera> camera = MakeCamera("Camera", {0.0f, 0.0f, -4.0f}, {});
    MakeLight(engine::LightType::Directional, {10.0f, 10.0f, 0.0f});
    // Without ambient light the lit cube is bright only through the directional light, which is
    // what sets it apart from the unlit one.
    engine::RenderSettings::SetAmbientLight(Color::black());
    // Writes the JSON of one red cube, so the lit and unlit ones differ only in id, name, place
    // and shader. The rotation turns the faces aslant to the light, so the lit cube stays below
    // full red.
    const auto box = [](int id, const char* name, float x, const char* shader) {
        return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name +
               R"(", "transform": {"position": {"x": )" + std::to_string(x) +
               R"(, "y": 0.6, "z": 0}, "rotation": {"x": 0.2, "y": 0.3, "z": 0, "w": 0.93}},
                "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"key": "Cube"}}},
                               {"type": "MeshRenderer", "fields": {"materials": [{"name": "Red", "shader": ")" +
               shader + R"(", "color": {"r": 1, "g": 0, "b": 0, "a": 1}}]}}]})";
    };
    const auto objects = engine::SceneFileReader::LoadText(
        R"({"objects": [)" + box(1, "LitBox", -1.4f, "Lit") + "," + box(2, "UnlitBox", 0.0f, "Unlit") + R"(,
            {"id": 3, "name": "Pane", "transform": {"position": {"x": 1.4, "y": 0.6, "z": 0}},
             "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"key": "Quad"}}},
                            {"type": "MeshRenderer", "fields": {"materials": [{"name": "Glass", "shader": "Transparent",
                                                                                "color": {"r": 0, "g": 0, "b": 1, "a": 0.5}}]}}]},
            {"id": 4, "name": "Water", "transform": {"position": {"x": 0, "y": -0.8, "z": 0}, "scale": {"x": 3.6, "y": 0.8, "z": 1}},
             "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"key": "Quad"}}},
                            {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"path": "materials/Water.mat.json"}]}}]}]})",
        "Materials.scene.json");
    ASSERT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
    const Ref<engine::Texture> reflection = engine::Texture::Create("Reflection", 2, 1);
    // Two RGBA pixels in one row, yellow and then magenta. The water is 3.6 wide, so the probes at
    // x = -1.5 and 1.5 sit near its ends, at about 0.08 and 0.92 of the width, away from the zone
    // in the middle where the two may blend.
    reflection->SetPixels({255, 255, 0, 255, 255, 0, 255, 255});
    // The water is the last object in the scene text, and this relies on the loaded objects
    // keeping that order. Add further objects before it.
    const auto water = objects.back()->GetComponent<engine::MeshRenderer>()->sharedMaterials().front();
    ASSERT_TRUE(water->HasProperty("_ReflectionTex"));
    water->SetTexture("_ReflectionTex", reflection);
    world_.Step();

    lastPicture_ = Draw();
    EXPECT_TRUE(MatchesReferencePicture(lastPicture_, "materials-lit-unlit-transparent-water"));
    const Pixel unlit = At(*camera, {0.0f, 0.6f, -0.5f});
    EXPECT_EQ(unlit.r, 255) << "unlit: the colour as it is";
    EXPECT_EQ(unlit.g, 0);
    const Pixel lit = At(*camera, {-1.4f, 0.6f, -0.5f});
    EXPECT_GT(lit.r, 40) << "lit by the light";
    EXPECT_LT(lit.r, 250) << "the light falls aslant";
    const Pixel pane = At(*camera, {1.4f, 0.6f, 0.0f});
    // The pane's opacity is 0.5 and its colour has no red or green, so those channels are just
    // half of the background: 25 and 38.
    EXPECT_NEAR(pane.r, 51 / 2, 4) << "half of the background through the pane";
    EXPECT_NEAR(pane.g, 77 / 2, 4);
    // Half of the background gives 51, and half of a fully lit blue could add up to 127, so the
    // check asks for only part of that and leaves room for shading.
    EXPECT_GT(pane.b, 102 / 2 + 40) << "and half of its lit blue";
    const Pixel waterLeft = At(*camera, {-1.5f, -0.8f, 0.0f});
    // The material's colour scales red by 0.9, so about 230 is the most to expect here, hence a
    // limit of 200 and not an exact value.
    EXPECT_GT(waterLeft.r, 200) << "the reflection's yellow";
    EXPECT_GT(waterLeft.g, 180);
    EXPECT_LT(waterLeft.b, 60);
    const Pixel waterRight = At(*camera, {1.5f, -0.8f, 0.0f});
    EXPECT_GT(waterRight.r, 200) << "the reflection's magenta";
    EXPECT_LT(waterRight.g, 60);
    EXPECT_GT(waterRight.b, 180);
    engine::ContentFolder::Use(previousContent);
}

// On a water surface: before each camera draws it, renders the mirror camera into its texture and hands
// that to the water's material by name, as a planar reflection does.
class MirrorBeforeDrawing : public engine::MonoBehaviour, public engine::RenderMessages {
public:
    // Runs in the middle of another camera's drawing. The mirror renders at once, and only then is
    // its texture put into the material, in time for the draw that follows. The mirror's mask must
    // leave out this object's layer, or rendering it would call for this method again from within
    // itself.
    void OnWillRenderObject() override {
        seenBy.push_back(Camera::current().get());
        mirror->Render();
        GetComponent<engine::MeshRenderer>()->sharedMaterials().front()->SetTexture("_ReflectionTex", target);
    }
    // Has to be set, together with target, before the first draw, and the mirror must render into
    // that same target.
    Ref<Camera> mirror;
    Ref<engine::RenderTexture> target;
    // One entry for each call, in order. The pointers own nothing and serve only for comparison.
    std::vector<const Camera*> seenBy;
};

// Covers the order inside a single frame: a mirror rendered too late would leave the water showing
// its initial black texture in the first picture.
TEST_F(GlRendererTest, ARenderAskedBeforeACameraDrawsIsInTheWaterThatCameraShows) {
    constexpr int kMirroredLayer = 10;
    Ref<Camera> camera = MakeCamera("Camera", {0.0f, 0.0f, -2.0f}, {});
    camera->SetCullingMask(~(1 << kMirroredLayer));
    Ref<Camera> mirror = MakeCamera("Mirror", {20.0f, 0.0f, -3.0f}, {20.0f, 0.0f, 0.0f});
    // A disabled camera takes no part in the frame by itself, so its texture is filled only by the
    // explicit Render call in MirrorBeforeDrawing.
    mirror->SetEnabled(false);
    mirror->SetBackgroundColor(Color::magenta());
    mirror->SetCullingMask(1 << kMirroredLayer);
    MakeShape("Mirrored", PrimitiveType::Cube, {20.0f, 0.0f, 0.0f}, Color::green())->SetLayer(kMirroredLayer);
    auto water = MakeShape("Water", PrimitiveType::Quad, {}, Color::white());
    water->transform().SetLocalScale({1.5f, 1.5f, 1.0f});
    auto material = std::make_shared<engine::Material>("Water", Color::white());
    material->shader = engine::MaterialShader::Water;
    material->SetTexture("_ReflectionTex", engine::Texture::blackTexture());
    water->GetComponent<engine::MeshRenderer>()->SetSharedMaterials({material});
    auto reflection = water->AddComponent<MirrorBeforeDrawing>();
    reflection->mirror = mirror;
    reflection->target = engine::RenderTexture::Create(64, 64, 16);
    mirror->SetTargetTexture(reflection->target);
    engine::RenderSettings::SetAmbientLight(Color::white());

    lastPicture_ = Draw();
    // Exactly one entry: neither the mirror's own rendering nor a repeated visit by the main
    // camera may trigger the message again.
    EXPECT_EQ(reflection->seenBy, std::vector<const Camera*>{camera.get()})
        << "once, for the camera drawing it";
    const Pixel centre = At(*camera, {});
    EXPECT_GT(centre.g, 200) << "the mirror's green cube, in the first frame";
    EXPECT_LT(centre.r + centre.b, 40);
    const Pixel edge = At(*camera, {-0.7f, 0.7f, 0.0f});
    EXPECT_GT(edge.r, 200) << "the mirror's background";
    EXPECT_GT(edge.b, 200);
}

// Layout positions here are pixels from the lower left corner, so the probes can be worked out
// from the numbers given to element.
TEST_F(GlRendererTest, CanvasGraphicsDrawAsRectanglesOverTheScene) {
    MakeCamera("Camera", {0.0f, 0.0f, -4.0f}, {});
    MakeShape("Cube", PrimitiveType::Cube, {}, Color::white());
    auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // Both anchors sit at the parent's lower left corner, so the size delta is the whole size and
    // the anchored position is the centre measured from that corner. The panel, centred at (40,
    // 60) with size (60, 100), covers x 10 to 70 and y 10 to 110.
    const auto element = [&](const std::string& name, GameObject& parent, Vector2 centre, Vector2 size,
                             const Color& color) {
        auto object = GameObject::Create(name);
        auto& area = engine::RectTransform::Require(*object);
        area.SetParent(&parent.transform(), false);
        area.SetAnchorMin(Vector2::zero());
        area.SetAnchorMax(Vector2::zero());
        area.SetSizeDelta(size);
        area.SetAnchoredPosition(centre);
        object->AddComponent<engine::RawImage>()->SetColor(color);
        return object;
    };
    auto panel = element("Panel", *canvas, {40.0f, 60.0f}, {60.0f, 100.0f}, Color::red());
    // Measured from the panel's corner at (10, 10), so its centre is at (40, 40) on the screen and
    // it covers x 20 to 60 and y 30 to 50.
    auto button = element("Button", *panel, {30.0f, 30.0f}, {40.0f, 20.0f}, Color::blue());
    auto buttonLabel = GameObject::Create("Button Label");
    auto& labelArea = engine::RectTransform::Require(*buttonLabel);
    labelArea.SetParent(&button->transform(), false);
    labelArea.SetAnchorMin(Vector2::zero());
    // Anchors spanning the parent with no extra size make the label exactly as large as the
    // button. If text were drawn as a filled rectangle, the white would hide the blue completely.
    labelArea.SetAnchorMax(Vector2::one());
    labelArea.SetSizeDelta(Vector2::zero());
    buttonLabel->AddComponent<engine::TextMeshProUGUI>()->SetColor(Color::white());
    auto faded = element("Faded", *canvas, {120.0f, 60.0f}, {30.0f, 30.0f}, Color::white());
    // The element itself is opaque white, so any background that shows through it is due to the
    // group's opacity.
    faded->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto label = GameObject::Create("Label");
    engine::RectTransform::Require(*label).SetParent(&canvas->transform(), false);
    label->AddComponent<engine::Text>()->SetColor(Color::black());
    // No world step runs in this test, so the layout is brought up to date by hand before drawing.
    engine::Canvas::ForceUpdateCanvases();

    lastPicture_ = Draw();
    EXPECT_TRUE(MatchesReferencePicture(lastPicture_, "canvas-rectangles"));
    // Inside the panel but above the button, which ends at y 50.
    const Pixel panelPixel = PixelAt(lastPicture_, 20, 100);
    EXPECT_EQ(panelPixel.r, 255);
    EXPECT_EQ(panelPixel.b, 0);
    const Pixel buttonPixel = PixelAt(lastPicture_, 30, 30);
    EXPECT_EQ(buttonPixel.b, 255) << "the label on the button is no rectangle of its own";
    EXPECT_EQ(buttonPixel.r, 0);
    const Pixel fadedPixel = PixelAt(lastPicture_, 120, 60);
    EXPECT_NEAR(fadedPixel.r, (255 + 51) / 2, 3) << "half of white over the background";
    EXPECT_TRUE(IsBackground(PixelAt(lastPicture_, kWidth - 2, kHeight - 2)));
}

// The content folder is an empty temporary one, so the file is certain to be missing.
TEST_F(GlRendererTest, ATextureFileThatCannotBeReadLogsOnceAndDrawsMagenta) {
    brenloch::test::TempFolder content;
    const std::filesystem::path previousContent = engine::ContentFolder::root();
    engine::ContentFolder::Use(content.path());
    Ref<Camera> camera = MakeCamera("Camera", {0.0f, 0.0f, -2.0f}, {});
    auto screen = MakeShape("Screen", PrimitiveType::Quad, {}, Color::white());
    const Ref<engine::Texture> broken =
        engine::Texture::Load(engine::AssetAddress::Path("textures/missing.png"));
    screen->GetComponent<engine::MeshRenderer>()->materials()[0].SetTexture("_MainTex", broken);
    engine::RenderSettings::SetAmbientLight(Color::white());

    lastPicture_ = Draw();
    // The picture is not needed. This second frame shows whether the error would be logged again
    // for the same texture.
    Draw();
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "textures/missing.png"));
    const Pixel centre = At(*camera, {});
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 255);
    engine::ContentFolder::Use(previousContent);
}

// The same texture and mesh objects stay in place throughout and only their contents change, so
// the renderer has to notice the change and not just a new object.
TEST_F(GlRendererTest, NewPixelsOfATextureAndNewVerticesOfAMeshShowInTheNextFrame) {
    Ref<Camera> camera = MakeCamera("Camera", {0.0f, 0.0f, -2.0f}, {});
    auto screen = MakeShape("Screen", PrimitiveType::Quad, {}, Color::white());
    const Ref<engine::Texture> frame = engine::Texture::Create("Video", 2, 2);
    // Sets all four pixels of the 2 by 2 texture to one opaque colour, so the probe does not
    // depend on filtering or on the exact point.
    const auto fill = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        frame->SetPixels({r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255});
    };
    fill(255, 0, 0);
    screen->GetComponent<engine::MeshRenderer>()->materials()[0].SetTexture("_MainTex", frame);
    // A copy, because the primitive quad is shared: moving its vertices directly would shift every
    // other quad that uses it.
    auto shape = std::make_shared<engine::Mesh>(*engine::PrimitiveMeshes::Get(PrimitiveType::Quad));
    screen->GetComponent<engine::MeshFilter>()->SetSharedMesh(shape);
    engine::RenderSettings::SetAmbientLight(Color::white());
    lastPicture_ = Draw();
    EXPECT_EQ(At(*camera, {}).r, 255);

    fill(0, 0, 255);
    lastPicture_ = Draw();
    EXPECT_EQ(At(*camera, {}).b, 255) << "the next frame shows the new pixels";
    EXPECT_EQ(At(*camera, {}).r, 0);

    std::vector<Vector3> moved = shape->vertices();
    for (Vector3& vertex : moved)
        vertex.x += 0.8f;
    shape->SetVertices(std::move(moved));
    lastPicture_ = Draw();
    // The quad reached from -0.5 to 0.5 and now reaches from 0.3 to 1.3. This point was covered
    // before the move and lies outside now, while 0.8 is the new centre.
    EXPECT_TRUE(IsBackground(At(*camera, {-0.2f, 0.0f, 0.0f}))) << "the quad moved right";
    EXPECT_EQ(At(*camera, {0.8f, 0.0f, 0.0f}).b, 255);
}

// The sphere at x = 1 reaches only from 0.5 to 1.5, so the middle of the picture is free to show
// that nothing stands in for the missing mesh.
TEST_F(GlRendererTest, AnObjectNamingAMissingMeshLogsOnceAndDrawsNothing) {
    Ref<Camera> camera = MakeCamera("Camera", {0.0f, 0.0f, -3.0f}, {});
    engine::SceneFileReader::LoadText(R"({"objects": [
        {"id": 1, "name": "Crate", "components": [
            {"type": "MeshFilter", "fields": {"sharedMesh": {"key": "Crate"}}},
            {"type": "MeshRenderer", "fields": {"materials": [{"name": "Wood", "color": {"r": 1, "g": 1, "b": 1, "a": 1}}]}}]},
        {"id": 2, "name": "Ball", "transform": {"position": {"x": 1, "y": 0, "z": 0}}, "components": [
            {"type": "MeshFilter", "fields": {"sharedMesh": {"key": "Sphere"}}},
            {"type": "MeshRenderer", "fields": {"materials": [{"name": "Paint", "color": {"r": 1, "g": 1, "b": 1, "a": 1}}]}}]}
    ]})",
                                      "Shapes.scene.json");
    engine::RenderSettings::SetAmbientLight(Color::white());

    lastPicture_ = Draw();
    // Draws the same scene again, so that an error logged per frame would bring the count to 2.
    Draw();
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "Crate"));
    EXPECT_TRUE(IsBackground(At(*camera, {})));
    EXPECT_EQ(At(*camera, {1.0f, 0.0f, 0.0f}).r, 255) << "the sphere next to it is drawn";
}

// Looks at the renderer's own counters instead of pixels, so it calls DrawFrame directly and
// stores no picture.
TEST_F(GlRendererTest, DrawCallsGrowWithMeshesAndTexturesNotWithRenderers) {
    MakeCamera("Camera", {0.0f, 0.0f, -30.0f}, {});
    // Adds cubes to those already in the world and returns the draw calls of one frame. The counts
    // add up: 1 and then 49 make 50. They stand in rows of ten, with the red channel going from 0
    // to 0.9 along a row, which gives the ten colours.
    const auto drawsWithCubes = [&](int count) {
        for (int i = 0; i < count; ++i)
            MakeShape("Cube", PrimitiveType::Cube,
                      {static_cast<float>(i % 10) - 5.0f, static_cast<float>(i / 10), 0.0f},
                      Color(0.1f * static_cast<float>(i % 10), 0.5f, 0.5f, 1.0f));
        drawing_->renderer().DrawFrame(kWidth, kHeight);
        return drawing_->renderer().drawCalls();
    };
    // Kept as the measure for the later checks, so they compare growth and do not assume how many
    // calls a frame with a single cube takes.
    const int one = drawsWithCubes(1);
    EXPECT_EQ(drawsWithCubes(49), one) << "fifty cubes of ten colours draw as one";
    MakeShape("Ball", PrimitiveType::Sphere, {0.0f, -3.0f, 0.0f}, Color::white());
    // Has to come before the frame it is meant to record, since it asks for the next one.
    drawing_->renderer().RecordNextFrame();
    drawing_->renderer().DrawFrame(kWidth, kHeight);
    // The sphere brings a second mesh, which cannot share the cubes' draw call, so exactly one is
    // added.
    EXPECT_EQ(drawing_->renderer().drawCalls(), one + 1);
    EXPECT_EQ(drawing_->renderer().lastRecord().draws(), one + 1) << "the frame's record lists every draw";
}

}  // namespace
