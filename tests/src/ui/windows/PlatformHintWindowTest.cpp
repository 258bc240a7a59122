/*
 * Tests a window that shows either touch or desktop hints and leads back to the home window. Which
 * hint object is active is settled by the platform and a force flag, checked as soon as the window
 * has been made. Going back is driven by key events fed in frame by frame; it closes the hint and
 * opens the home window through the window manager. For that, the home window must carry the
 * expected name and be registered with the manager before the key press.
 */
#include <gtest/gtest.h>

#include "platform/core/app/Application.h"
#include "src/ui/windows/PlatformHintWindow.h"
#include "src/ui/windows/WindowNames.h"
#include "tests/src/ui/windows/WindowsFixture.h"

namespace brenloch {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::RuntimePlatform;

class PlatformHintWindowTest : public test::windows::WindowsFixture {
protected:
    // The platform is static engine state, so the value read when the fixture was built is put
    // back for the tests that follow.
    ~PlatformHintWindowTest() override { engine::Application::SetPlatform(platformBefore); }

    engine::Ref<PlatformHintWindow> MakeHint(bool forceTouch) {
        return test::window_scene::MakeWindow<PlatformHintWindow>("Hint", [&](PlatformHintWindow& made) {
            made.backAction = WindowAction("Back");
            made.touchObject = touch;
            made.desktopObject = desktop;
            made.forceTouch = forceTouch;
        });
    }

    const RuntimePlatform platformBefore = engine::Application::platform();
    engine::Ref<engine::GameObject> touch = engine::GameObject::Create("Touch");
    engine::Ref<engine::GameObject> desktop = engine::GameObject::Create("Desktop");
};

TEST_F(PlatformHintWindowTest, TouchHintsWhenForcedOrOnAndroid) {
    struct Case {
        bool forceTouch;
        RuntimePlatform platform;
        bool touchShown;
    };
    // Desktop hints appear in just one of the four combinations: not forced and not on Android.
    const Case cases[] = {{false, RuntimePlatform::WindowsPlayer, false},
                          {true, RuntimePlatform::WindowsPlayer, true},
                          {false, RuntimePlatform::Android, true},
                          {true, RuntimePlatform::Android, true}};
    for (const auto& [forceTouch, platform, touchShown] : cases) {
        SCOPED_TRACE(testing::Message()
                     << "force " << forceTouch << ", platform " << static_cast<int>(platform));
        // Set before the hint is made, since the active objects are checked right after, with no
        // frame in between.
        engine::Application::SetPlatform(platform);
        auto hint = MakeHint(forceTouch);
        EXPECT_EQ(touch->activeSelf(), touchShown);
        EXPECT_EQ(desktop->activeSelf(), !touchShown);
        // All passes share the same two hint objects, so the old window is removed before the next
        // one sets them.
        engine::Object::DestroyImmediate(&hint->gameObject());
    }
}

TEST_F(PlatformHintWindowTest, BackActionAndEscapeCloseItAndOpenTheHomeWindow) {
    auto home = test::window_scene::MakeWindow<UiWindow>(
        "Home", [](UiWindow& made) { made.windowName = WindowNames::kHome; });
    auto hint = MakeHint(false);
    MakeWindowManager({home, hint});
    Frame();
    for (const Key key : {Key::B, Key::Escape}) {
        SCOPED_TRACE(static_cast<int>(key));
        // The previous pass left the home window open; closing it first makes its opening in this
        // pass meaningful.
        home->Close();
        hint->Open();
        Frame();
        EXPECT_TRUE(hint->isOpen);
        Frame({InputEvent::KeyDown(key)});
        EXPECT_FALSE(hint->isOpen);
        EXPECT_TRUE(home->isOpen);
        // The flag is already cleared when the frame that handled the press has ended, so one
        // press can't act a second time.
        EXPECT_FALSE(hint->backPressed);
        Frame({InputEvent::KeyUp(key)});
    }
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(PlatformHintWindowTest, TheBackPressLastsOneFrameAndDoesNothingWhileClosed) {
    auto home = test::window_scene::MakeWindow<UiWindow>(
        "Home", [](UiWindow& made) { made.windowName = WindowNames::kHome; });
    auto hint = MakeHint(false);
    MakeWindowManager({home, hint});
    // The hint hasn't been opened yet, so this press must neither open the home window nor be
    // remembered.
    Frame({InputEvent::KeyDown(Key::B)});
    EXPECT_FALSE(home->isOpen);
    EXPECT_FALSE(hint->backPressed);
    Frame({InputEvent::KeyUp(Key::B)});
    hint->Open();
    Frame();
    // Had the earlier press been kept, this first open frame would have closed the window.
    EXPECT_TRUE(hint->isOpen);
}

TEST_F(PlatformHintWindowTest, WithoutAWindowManagerItClosesAndReportsTheMissingHome) {
    auto hint = MakeHint(false);
    hint->Open();
    Frame({InputEvent::KeyDown(Key::Escape)});
    // Closing doesn't depend on finding the home window; the failed lookup adds one error and
    // nothing more.
    EXPECT_FALSE(hint->isOpen);
    EXPECT_EQ(Errors(), 1u);
}

}  // namespace
}  // namespace brenloch
