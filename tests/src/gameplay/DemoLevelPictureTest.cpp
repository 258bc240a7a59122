#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/content/Addressables.h"
#include "platform/content/AsyncOperationStatus.h"
#include "platform/core/app/Screen.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/Text.h"
#include "src/foundation/save/SaveStore.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/LevelPartReplay.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/ReferencePicture.h"
#include "tests/support/TextPicture.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

// The screen the road's clicks are placed on.
constexpr int kRoadScreenWidth = 1920;
constexpr int kRoadScreenHeight = 1080;
// The level part of the road is played out well within this many frames of the level being up.
constexpr int kRoadFrames = 2400;
// The road's last key is let go this long before the picture, so the player has come to rest.
constexpr int kRoadRestFrames = 60;

// Where the HUD draws its hearts and its coin icon, in screen pixels.
constexpr engine::Vector2 kHeartCentres[] = {{70, 1010}, {150, 1010}, {230, 1010}};
constexpr engine::Vector2 kCoinIconCentre{1720, 1010};

bool Near(int value, int expected) {
    return std::abs(value - expected) <= 40;
}

// The road's level part played on the bundled level 1, its last frame drawn as a person sees it in a
// window of SDL's off-screen driver (EGL on llvmpipe, no display).
class DemoLevelPictureTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        drawing_ = std::make_unique<test::OffscreenRenderer>(kRoadScreenWidth, kRoadScreenHeight);
    }
    static void TearDownTestSuite() { drawing_.reset(); }
    void SetUp() override { engine::Screen::SetResolution(kRoadScreenWidth, kRoadScreenHeight, false); }
    void TearDown() override { engine::Screen::ResetState(); }

    void PlayRoad() {
        auto handle = engine::Addressables::LoadSceneAsync("Scenes/Level1");
        ASSERT_TRUE(world.StepUntil([&] { return handle.isDone(); }));
        ASSERT_EQ(handle.Status(), engine::AsyncOperationStatus::Succeeded);
        const double levelUp = world.clock().Now();
        for (int frame = 0; frame < kRoadFrames && !replay.done(); ++frame) {
            replay.QueueDue(world.clock().Now() - levelUp);
            world.Step();
        }
        ASSERT_TRUE(replay.done()) << "the road's level part is played out";
        world.Step(kRoadRestFrames);
    }

    // The colour at the middle of a named object as the main camera sees it.
    static test::Pixel AtObject(const engine::Bitmap& picture, const char* name) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(
            engine::GameObject::Find(name)->transform().position());
        return test::PixelAt(picture, screen.x, screen.y);
    }

    test::FreshInput input;
    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    test::BundledContent content;
    test::LevelPartReplay replay;
    static inline std::unique_ptr<test::OffscreenRenderer> drawing_;
};

TEST_F(DemoLevelPictureTest, TheRoadEndsAtTheDoneFlagWithThreeCoinsOnTheHud) {
    PlayRoad();
    ASSERT_TRUE(SaveStore::FindLevelRecord(1).has_value()) << "the done flag was reached";
    const engine::Bitmap picture = drawing_->Draw();

    const test::Pixel flag = AtObject(picture, "Flag Cloth");
    EXPECT_GT(flag.r, 2 * flag.g) << "the magenta flag stands ahead: " << flag.r << " " << flag.g << " "
                                  << flag.b;
    EXPECT_GT(flag.b, 2 * flag.g) << flag.r << " " << flag.g << " " << flag.b;
    const test::Pixel player = AtObject(picture, "Model");
    EXPECT_GT(player.b, player.r + 40)
        << "the blue player is seen from behind: " << player.r << " " << player.g << " " << player.b;

    for (const engine::Vector2& centre : kHeartCentres) {
        const test::Pixel red = test::PixelAt(picture, centre.x, centre.y);
        EXPECT_TRUE(Near(red.r, 230) && Near(red.g, 38) && Near(red.b, 51))
            << "a heart is drawn red at " << centre.x << ": " << red.r << " " << red.g << " " << red.b;
    }
    const test::Pixel coin = test::PixelAt(picture, kCoinIconCentre.x, kCoinIconCentre.y);
    EXPECT_TRUE(Near(coin.r, 255) && Near(coin.g, 204) && Near(coin.b, 26))
        << "the coin icon is drawn gold: " << coin.r << " " << coin.g << " " << coin.b;
    engine::Text& count = *engine::GameObject::Find("Coin Count")->GetComponent<engine::Text>();
    ASSERT_EQ(count.text(), "3");
    // The count's digit stands in white strokes against what lies behind it.
    const test::ScreenBox digit = test::TextPicture::CharacterBox(count.textInfo(), count.transform(), 0);
    const test::TextPicture shown(picture,
                                  test::PixelAt(picture, digit.right + 12, (digit.bottom + digit.top) / 2));
    EXPECT_GT(shown.InkCount(digit), 40) << "the coin count is drawn";
    const test::Pixel stroke = shown.Ink(digit);
    EXPECT_TRUE(Near(stroke.r, 255) && Near(stroke.g, 255) && Near(stroke.b, 255))
        << "the coin count is drawn white: " << stroke.r << " " << stroke.g << " " << stroke.b;
}

}  // namespace
}  // namespace brenloch
