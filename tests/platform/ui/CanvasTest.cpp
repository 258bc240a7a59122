/*
 * Checks how a canvas gets its scale and size from the screen, how nested canvases follow their
 * root, and how world points map to screen points. A table of scaler settings is run against one
 * canvas, with one frame stepped per row because the scaler works in the frame loop. Other tests
 * set the scale directly and compare rectangles in canvas units with corners in screen pixels. The
 * last test projects points with and without a camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "tests/platform/ui/UiScene.h"

using engine::Canvas;
using engine::CanvasScaler;
using engine::Vector2;

namespace {

// One row of screen and scaler settings, with the canvas scale they must produce.
struct ScalerCase {
    const char* name;
    int screenWidth, screenHeight;
    // Dots per inch of the screen; 0 stands for unknown and makes the scaler use its fallback.
    float dpi;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    // 0 follows the width ratio, 1 the height ratio, and values between blend the two.
    float matchWidthOrHeight;
    CanvasScaler::Unit unit;
    // On 1600 x 600 the ratios to the reference are 2 for width and 1 for height, and their even
    // blend in log space is sqrt(2). On 3200 x 600 the width ratio is 4, or 2 in log2, and a
    // quarter towards height leaves 0.75 * 2 = 1.5, so the scale is 2 to the power 1.5. Physical
    // points divide the DPI by 72: 144 / 72 = 2.
    float expectedScale;
};

using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;
using Unit = CanvasScaler::Unit;

// Reference resolution 800 x 600, configured scale factor 1.5, fallback DPI 96 throughout.
const ScalerCase kScalerCases[] = {
    {"constant pixel size", 1920, 1080, 96, Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0,
     Unit::Points, 1.5f},
    {"match width", 1600, 600, 96, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, Unit::Points,
     2.0f},
    {"match height", 1600, 600, 96, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, Unit::Points,
     1.0f},
    {"halfway blends in log space", 1600, 600, 96, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f,
     Unit::Points, std::sqrt(2.0f)},
    {"quarter towards height", 3200, 600, 96, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.25f,
     Unit::Points, std::exp2(1.5f)},
    {"expand takes the smaller ratio", 1600, 900, 96, Mode::ScaleWithScreenSize, Match::Expand, 0,
     Unit::Points, 1.5f},
    {"shrink takes the larger ratio", 1600, 900, 96, Mode::ScaleWithScreenSize, Match::Shrink, 0,
     Unit::Points, 2.0f},
    {"physical points", 1920, 1080, 144, Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0,
     Unit::Points, 2.0f},
    {"physical inches", 1920, 1080, 144, Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0,
     Unit::Inches, 144.0f},
    {"unknown DPI uses the fallback", 1920, 1080, 0, Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0,
     Unit::Points, 96.0f / 72.0f},
};

}  // namespace

TEST_F(UiScene, CanvasScalerSetsTheRootCanvasScaleEachFrame) {
    auto canvasObject = MakeCanvas("Canvas");
    auto scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({800, 600});
    scaler->SetScaleFactor(1.5f);
    auto nested = MakeElement("Nested", *canvasObject, {10, 10}, {10, 10});
    auto nestedCanvas = nested->AddComponent<Canvas>();
    // The same scaler serves all rows, so each row sets every field it depends on; otherwise
    // settings of the row before would leak in.
    for (const ScalerCase& expected : kScalerCases) {
        SCOPED_TRACE(expected.name);
        engine::Screen::SetResolution(expected.screenWidth, expected.screenHeight,
                                      engine::FullScreenMode::Windowed);
        engine::Screen::SetDpi(expected.dpi);
        scaler->SetUiScaleMode(expected.mode);
        scaler->SetScreenMatchMode(expected.match);
        scaler->SetMatchWidthOrHeight(expected.matchWidthOrHeight);
        scaler->SetPhysicalUnit(expected.unit);
        world.Step();
        EXPECT_NEAR(canvasObject->GetComponent<Canvas>()->scaleFactor(), expected.expectedScale, 1e-4f);
        // The nested canvas has no scaler of its own and must report the scale of its root.
        EXPECT_NEAR(nestedCanvas->scaleFactor(), expected.expectedScale, 1e-4f);
    }
}

TEST_F(UiScene, PhysicalSizeScalesPixelsPerUnitAndDisablingTheScalerRestoresTheCanvas) {
    auto canvasObject = MakeCanvas("Canvas");
    auto canvas = canvasObject->GetComponent<Canvas>();
    auto scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
    engine::Screen::SetDpi(144);
    world.Step();
    // With points as the unit, 72 to the inch against a default sprite DPI of 96, the 100 pixels
    // per unit become 75.
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 100.0f * 72.0f / 96.0f);

    scaler->SetEnabled(false);
    // Checked without stepping a frame: disabling the scaler puts the canvas back at once.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 100.0f);
}

TEST_F(UiScene, RootCanvasCoversTheScreenInCanvasUnits) {
    auto canvasObject = MakeCanvas("Canvas");
    auto canvas = canvasObject->GetComponent<Canvas>();
    canvas->SetScaleFactor(2.0f);
    auto& area = canvas->rectTransform();
    // In canvas units the 1920 x 1080 screen is divided by the scale factor of 2.
    EXPECT_FLOAT_EQ(area.rect().width, 960.0f);
    EXPECT_FLOAT_EQ(area.rect().height, 540.0f);

    auto panel = MakeElement("Panel", *canvasObject, {0, 0}, {0, 0});
    auto& panelArea = engine::RectTransform::Require(*panel);
    // Anchors at opposite corners with a size of zero make the panel cover its parent exactly, so
    // its corners show where the canvas lies.
    panelArea.SetAnchorMin({0, 0});
    panelArea.SetAnchorMax({1, 1});
    auto corners = panelArea.GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right. World corners are in screen pixels,
    // so the scale factor does not shrink them.
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1920.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1080.0f, 1e-3f);

    // The screen changes size: the next frame lays the canvas out over it again.
    engine::Screen::SetResolution(1280, 720, engine::FullScreenMode::Windowed);
    world.Step();
    corners = panelArea.GetWorldCorners();
    EXPECT_NEAR(corners[2].x, 1280.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 720.0f, 1e-3f);
    // The scale factor of 2 is kept across the resize: 1280 / 2 = 640.
    EXPECT_FLOAT_EQ(panelArea.rect().width, 640.0f);
}

TEST_F(UiScene, NestedCanvasTakesRootRenderModeAndSortsWithTheRootUnlessItOverrides) {
    auto canvasObject = MakeCanvas("Canvas", 3);
    canvasObject->GetComponent<Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    auto nested = MakeElement("Nested", *canvasObject, {10, 10}, {10, 10})->AddComponent<Canvas>();
    nested->SetSortingOrder(7);
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(&nested->rootCanvas(), canvasObject->GetComponent<Canvas>().get());
    EXPECT_EQ(nested->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    // The nested order of 7 is stored but has no effect until sorting is overridden; until then
    // the root's 3 counts.
    EXPECT_EQ(nested->effectiveSortingOrder(), 3);
    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->effectiveSortingOrder(), 7);
}

namespace {

class WorldToScreenTest : public UiScene {};

TEST_F(WorldToScreenTest, WithoutACameraAPointKeepsItsXAndYAndWithOneItIsProjected) {
    auto camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetFieldOfView(90.0f);
    struct Case {
        const engine::Camera* camera;
        engine::Vector3 world;
        Vector2 screen;
    };
    // Fov 90 on the 1920 x 1080 screen: at depth 10 the view spans y in +-10.
    const Case cases[] = {{nullptr, {300, 200, 7}, {300, 200}},
                          {camera.get(), {0, 0, 10}, {960, 540}},
                          {camera.get(), {0, 5, 10}, {960, 810}}};
    for (const Case& c : cases) {
        const Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(c.camera, c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
    }
}

}  // namespace
