#include <gtest/gtest.h>

#include <memory>

#include "platform/core/app/Screen.h"
#include "platform/core/object/GameObject.h"
#include "platform/video/VideoPlayer.h"
#include "src/gameplay/messages/WindowStation.h"
#include "src/ui/windows/VideoWindow.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/ReferencePicture.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

// The screen the level's canvas is laid out for, of the cutscene's shape, which its picture fills.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Into the cutscene: the coin has risen and turns over the sky and the ground.
constexpr double kShownAt = 2.0;
// The encoder and the conversion from its colours move a channel by a little.
constexpr int kColourTolerance = 24;

// Where the cutscene's picture is drawn, as a share of the picture from its bottom-left corner, and the
// colour drawn there.
struct Spot {
    const char* what;
    float x;
    float y;
    test::Pixel colour;
};

// Level 1 drawn on SDL's off-screen driver (EGL on llvmpipe, no display) once its closing cutscene plays.
class CutscenePictureTest : public testing::Test {
protected:
    static void SetUpTestSuite() { picture_ = std::make_unique<test::OffscreenRenderer>(kWidth, kHeight); }
    static void TearDownTestSuite() { picture_.reset(); }
    CutscenePictureTest() { engine::Screen::SetResolution(kWidth, kHeight, false); }
    ~CutscenePictureTest() override { engine::Screen::ResetState(); }

    test::FreshInput input_;
    test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    test::BundledContent content_;
    static inline std::unique_ptr<test::OffscreenRenderer> picture_;
};

TEST_F(CutscenePictureTest, TheLevelsClosingCutsceneShowsItsDecodedFramesOverTheLevel) {
    test::BundledContent::LoadScene("content/bundles/levels.bundle.json", "scenes/Level1.scene.json");
    world_.Step();
    const auto station = engine::GameObject::Find("Closing Cutscene")->GetComponent<WindowStation>();
    const auto window = engine::GameObject::Find("Cutscene Window")->GetComponent<VideoWindow>();
    station->Play();
    world_.StepSeconds(kShownAt);
    ASSERT_TRUE(window->isOpen);
    ASSERT_TRUE(window->videoPlayer->isPlaying());
    EXPECT_GT(window->videoPlayer->frame(), 0);

    const engine::Bitmap picture = picture_->Draw();
    const Spot spots[] = {
        {"the coin in the middle", 0.5f, 0.583f, {230, 180, 40}},
        {"the sky on the left", 0.05f, 0.444f, {37, 55, 120}},
        {"the ground at the bottom", 0.05f, 0.056f, {40, 110, 45}},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.what);
        const test::Pixel drawn = test::PixelAt(picture, spot.x * kWidth, spot.y * kHeight);
        EXPECT_NEAR(drawn.r, spot.colour.r, kColourTolerance);
        EXPECT_NEAR(drawn.g, spot.colour.g, kColourTolerance);
        EXPECT_NEAR(drawn.b, spot.colour.b, kColourTolerance);
    }
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace brenloch
