/*
 * Checks the process-wide state behind Application, Screen, Cursor and QualitySettings through
 * their static functions. That state outlives a single test, so a shared fixture resets the four
 * classes around each case, and no case depends on the one before it. A test calls a setter and
 * then reads the getters, the captured log or the pending display request to see what the call
 * did.
 */
#include <gtest/gtest.h>

#include "platform/core/app/Application.h"
#include "platform/core/app/Cursor.h"
#include "platform/core/app/Debug.h"
#include "platform/core/app/QualitySettings.h"
#include "platform/core/app/Screen.h"

using namespace engine;

namespace {

// Every test starts from and leaves behind the start-up state.
class PlatformStateTest : public ::testing::Test {
protected:
    // Resetting before the body as well covers state changed by a test outside this fixture in the
    // same process.
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        Application::ResetState();
        Screen::ResetState();
        Cursor::ResetState();
        QualitySettings::ResetState();
    }

    // As a member it exists before SetUp runs, so it also captures whatever the resets log; a
    // warning or error from them would upset the exact counts in the tests below.
    LogCapture log;
};

TEST_F(PlatformStateTest, RunsAsTheLinuxPlayerUntilTold) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    Application::SetPlatform(RuntimePlatform::Android);
    // Compares the number rather than the enumerator, so renumbering the enum fails here although
    // comparisons by name would still pass.
    EXPECT_EQ(static_cast<int>(Application::platform()), 11);
    EXPECT_TRUE(Application::isMobilePlatform());
}

TEST_F(PlatformStateTest, QuitIsRecordedAndLogged) {
    EXPECT_FALSE(Application::quitRequested());
    // Quit has to return instead of ending the process, or the checks after it would not run.
    Application::Quit(3);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "quit"));
}

TEST_F(PlatformStateTest, OpenUrlIsRecordedAndLoggedAndEmptyIsRefused) {
    Application::OpenURL("https://store.example/app/42");
    EXPECT_EQ(Application::lastOpenedUrl(), "https://store.example/app/42");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "https://store.example/app/42"));

    // A refused address leaves the previous one in place. The count covers the whole test, so it
    // also shows that the valid call above gave no warning.
    Application::OpenURL("");
    EXPECT_EQ(Application::lastOpenedUrl(), "https://store.example/app/42");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(PlatformStateTest, SettableValuesReadBack) {
    Application::SetVersion("2.3.1");
    Application::SetTargetFrameRate(30);
    Application::SetPersistentDataPath("/tmp/brenloch-test");
    Application::SetBackgroundLoadingPriority(ThreadPriority::High);
    EXPECT_EQ(Application::version(), "2.3.1");
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/brenloch-test");
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::High);
    // A rate of 0 is not stored as given: it reads back as -1, while 30 came back unchanged.
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::targetFrameRate(), -1);
}

TEST_F(PlatformStateTest, ResetRestoresTheStartUpValues) {
    Application::Quit();
    Application::SetVersion("9");
    Application::ResetState();
    EXPECT_FALSE(Application::quitRequested());
    // The start-up version itself is not pinned, only that the "9" set above is gone.
    EXPECT_NE(Application::version(), "9");
    EXPECT_TRUE(Application::lastOpenedUrl().empty());
}

TEST_F(PlatformStateTest, SetResolutionChangesSizeAndWindowMode) {
    // With a bool, true selects the full-screen window, not the exclusive mode, which needs the
    // enum overload.
    Screen::SetResolution(1280, 720, true, 144);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::FullScreenWindow);
    EXPECT_DOUBLE_EQ(Screen::currentResolution().refreshRate, 144.0);

    // Leaving out the refresh rate keeps the last one, so 144 still holds after the change to
    // 800x600.
    Screen::SetResolution(800, 600, false);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::Windowed);
    EXPECT_DOUBLE_EQ(Screen::currentResolution().refreshRate, 144.0);
}

TEST_F(PlatformStateTest, InvalidResolutionIsRefusedWithAnError) {
    Screen::SetResolution(0, 720, true);
    // 1920 is the width left by the reset: one bad dimension rejects the whole call.
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(PlatformStateTest, TheDisplayTakesEachRequestOnceAndItsReportAsksForNothing) {
    // Empties whatever request may already be pending, so the next take can only return the one
    // made below.
    Screen::TakeRequest();
    Screen::SetResolution(1280, 720, FullScreenMode::ExclusiveFullScreen, 75);
    const auto request = Screen::TakeRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->width, 1280);
    EXPECT_EQ(request->height, 720);
    EXPECT_EQ(request->mode, FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(request->refreshRate, 75);
    EXPECT_FALSE(Screen::TakeRequest());

    // Show reports what the display now has. It updates size and mode but leaves no request, or
    // the display would be asked for what it has just done. The report carries no refresh rate, so
    // the requested 75 stays.
    Screen::Show(1024, 600, FullScreenMode::Windowed);
    EXPECT_FALSE(Screen::TakeRequest());
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1024, 600, 75.0}));
    EXPECT_FALSE(Screen::fullScreen());

    Screen::SetResolution(0, 720, true);
    EXPECT_FALSE(Screen::TakeRequest());
}

TEST_F(PlatformStateTest, LeavingFullScreenAsksForTheLastWindowedSize) {
    Screen::SetResolution(800, 600, false);
    Screen::SetResolution(1920, 1080, true);
    // The full-screen size of 1920x1080 must not replace the remembered windowed one, so this goes
    // back to 800x600.
    Screen::SetFullScreen(false);
    const auto request = Screen::TakeRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->width, 800);
    EXPECT_EQ(request->height, 600);
    EXPECT_EQ(request->mode, FullScreenMode::Windowed);
    EXPECT_EQ(Screen::width(), 800);

    // A windowed size reported by the display is remembered as well: after a spell in full screen,
    // the width asked for is 1000, not 800.
    Screen::Show(1000, 700, FullScreenMode::Windowed);
    Screen::SetFullScreen(true);
    EXPECT_EQ(Screen::TakeRequest()->mode, FullScreenMode::FullScreenWindow);
    Screen::SetFullScreen(false);
    EXPECT_EQ(Screen::TakeRequest()->width, 1000);
}

TEST_F(PlatformStateTest, ScreenFullScreenAndResolutionList) {
    Screen::SetFullScreen(false);
    EXPECT_FALSE(Screen::fullScreen());
    Screen::SetFullScreen(true);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_FALSE(Screen::resolutions().empty());
    Screen::SetResolutions({{800, 600, 60.0}, {1024, 768, 75.0}});
    EXPECT_EQ(Screen::resolutions().size(), 2u);
    EXPECT_EQ(Screen::resolutions()[1], (Resolution{1024, 768, 75.0}));
    // An empty list that was set explicitly stays empty and does not bring back the default entry
    // for the current size.
    Screen::SetResolutions({});
    EXPECT_TRUE(Screen::resolutions().empty());
    Screen::SetDpi(160);
    EXPECT_FLOAT_EQ(Screen::dpi(), 160.0f);
}

TEST_F(PlatformStateTest, HeadlessTheOnlyResolutionIsTheCurrentSizeUntilAListIsSet) {
    EXPECT_EQ(Screen::resolutions(), (std::vector<Resolution>{Screen::currentResolution()}));
    // The single entry is worked out from the current state at each call, so it follows the change
    // to 1280x720 at 50.
    Screen::SetResolution(1280, 720, false, 50);
    EXPECT_EQ(Screen::resolutions(), (std::vector<Resolution>{{1280, 720, 50.0}}));
}

TEST_F(PlatformStateTest, CursorStartsVisibleAndFree) {
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    Cursor::SetLockState(CursorLockMode::Locked);
    Cursor::SetVisible(false);
    EXPECT_EQ(static_cast<int>(Cursor::lockState()), 1);
    EXPECT_FALSE(Cursor::visible());
}

TEST_F(PlatformStateTest, VSyncCountIsClampedWithAWarning) {
    // The accepted range is 0 to 4, both ends included without a warning. 7 is stored as 4 and -1
    // as 0, each with one warning.
    const struct {
        int requested, stored;
        bool warned;
    } cases[] = {{0, 0, false}, {2, 2, false}, {4, 4, false}, {7, 4, true}, {-1, 0, true}};
    for (const auto& c : cases) {
        // The capture is shared by all the cases, so without this the warning for 7 would still be
        // counted for -1.
        log.Clear();
        QualitySettings::SetVSyncCount(c.requested);
        EXPECT_EQ(QualitySettings::vSyncCount(), c.stored) << c.requested;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warned ? 1u : 0u) << c.requested;
    }
}

}  // namespace
