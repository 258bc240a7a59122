/*
 * Checks how masks limit pointer hits and how a camera sets the area of a canvas. The mask tests
 * share a viewport with a row that sticks out above it, and probe screen points inside and outside
 * the viewport to see which objects are hit. Further checks cover the rectangle a mask reports,
 * the values it accepts and what it needs beside it. The last test uses the plain scene fixture
 * and compares canvas corners with the screen area of its camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/masks/Mask.h"
#include "platform/ui/masks/RectMask2D.h"
#include "tests/platform/ui/UiScene.h"

namespace {

using engine::Vector2;
using Names = std::vector<std::string>;

// A scroll view's viewport of 100 x 100 around (200, 200) and a row in it that reaches 60 above its top.
class MaskTest : public UiScene {
protected:
    // The base set-up runs first because the scene helpers build on it. The viewport's image is
    // taken out of raycasts so that the hit lists contain just the row.
    void SetUp() override {
        UiScene::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
        viewport = MakeImage("Viewport", *canvas, {200, 200}, {100, 100});
        viewport->GetComponent<engine::Image>()->SetRaycastTarget(false);
        // The centre is counted from the viewport's lower left corner at (150, 150), which puts it
        // at (200, 260) on the screen. The row spans y 210 to 310 and the viewport y 150 to 250,
        // so y 240 lies in both and y 280 in the row alone.
        MakeImage("Row", *viewport, {50, 110}, {100, 100});
    }

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> viewport;
};

// Both kinds are held as a Behaviour and go through the same steps, so they must agree on pointer
// hits.
TEST_F(MaskTest, EitherMaskStopsPointerRaysOutsideItsRectUntilDisabled) {
    ASSERT_EQ(HitsAt({200, 280}), (Names{"Row"})) << "without a mask the row is hit above the viewport";
    for (const bool stencil : {false, true}) {
        SCOPED_TRACE(stencil ? "Mask" : "RectMask2D");
        engine::Ref<engine::Behaviour> mask;
        if (stencil)
            mask = viewport->AddComponent<engine::Mask>();
        else
            mask = viewport->AddComponent<engine::RectMask2D>();
        EXPECT_EQ(HitsAt({200, 240}), (Names{"Row"}));
        EXPECT_TRUE(HitsAt({200, 280}).empty());
        mask->SetEnabled(false);
        EXPECT_EQ(HitsAt({200, 280}), (Names{"Row"}));
        // The component is removed at once, so that the second pass tests its mask on a viewport
        // without the first.
        engine::Object::DestroyImmediate(mask);
    }
}

TEST_F(MaskTest, TheRectMasksPaddingMovesItsCutAndItsCanvasRectIsInTheCanvasSpace) {
    engine::Ref<engine::RectMask2D> mask = viewport->AddComponent<engine::RectMask2D>();
    // The fourth value is the top inset. It lowers the cut from y 250 to 230: the point at 240 is
    // now outside it, while 220 is still inside and above the row's lower edge at 210.
    mask->SetPadding({0.0f, 0.0f, 0.0f, 20.0f});
    EXPECT_TRUE(HitsAt({200, 240}).empty()) << "20 off the top";
    EXPECT_EQ(HitsAt({200, 220}), (Names{"Row"}));

    // The canvas is centred on the screen: its space is the screen's moved by half of it.
    const engine::Rect cut = mask->CanvasRect(canvas->transform());
    // The screen is 1920 x 1080, so its centre at (960, 540) is the canvas origin. The height is
    // the viewport's 100 less the 20 of padding.
    EXPECT_NEAR(cut.xMin(), 150.0f - 960.0f, 1e-3f);
    EXPECT_NEAR(cut.yMax(), 230.0f - 540.0f, 1e-3f);
    EXPECT_NEAR(cut.height, 80.0f, 1e-3f);

    // Softness is limited to whole numbers from zero up: -3 becomes 0 and 4.5 becomes 4.
    mask->SetSoftness({-3.0f, 4.5f});
    EXPECT_EQ(mask->softness().x, 0.0f);
    EXPECT_EQ(mask->softness().y, 4.0f);
}

TEST_F(MaskTest, AStencilMaskNeedsAGraphicBesideIt) {
    auto bare = MakeElement("Bare", *canvas, {500, 500}, {10, 10});
    engine::Ref<engine::Mask> mask = bare->AddComponent<engine::Mask>();
    EXPECT_FALSE(mask->MaskEnabled());
    EXPECT_TRUE(mask->showMaskGraphic());
    // The viewport carries an Image, which is graphic enough even though it takes no raycasts.
    EXPECT_TRUE(viewport->AddComponent<engine::Mask>()->MaskEnabled());
}

TEST_F(UiScene, AScreenSpaceCameraCanvasCoversItsCamerasRect) {
    auto cameraObject = engine::GameObject::Create("Camera");
    engine::Ref<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
    // Given as x, y, width and height in fractions of the screen: the right half of 1920 and the
    // lower half of 1080. Corner 0 is the lower left and corner 2 the upper right.
    camera->SetRect({0.5f, 0.0f, 0.5f, 0.5f});
    auto canvasObject = MakeCanvas("Canvas");
    engine::Ref<engine::Canvas> canvas = canvasObject->GetComponent<engine::Canvas>();
    canvas->SetWorldCamera(camera);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    const auto corners = canvas->rectTransform().GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 960.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1920.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 540.0f, 1e-3f);

    canvas->SetWorldCamera(nullptr);
    // The world is stepped before the corners are read again, so the canvas has had an update in
    // which to return to the full screen.
    world.Step();
    EXPECT_NEAR(canvas->rectTransform().GetWorldCorners()[0].x, 0.0f, 1e-3f) << "no camera: the whole screen";
}

}  // namespace
