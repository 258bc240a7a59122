/*
 * Opens real SDL windows and checks their size, their input and their drawing. One fixture runs
 * them on SDL's off-screen driver, the other on a virtual X server that can be asked for a
 * window's true size. Both choose the driver through environment variables, which must be set
 * before a test opens its display. Events are pushed into SDL's own queue and take effect at the
 * next PollEvents. Screen is shared static state, so both fixtures reset it before and after each
 * test.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/app/Screen.h"
#include "platform/display/Display.h"
#include "platform/display/PictureDisplay.h"
#include "platform/display/WindowDisplay.h"
#include "platform/input/devices/Keyboard.h"
#include "platform/input/events/InputRecorder.h"
#include "platform/render/images/Bitmap.h"
#include "tests/support/FreshInput.h"
#include "tests/support/ScopedEnvironmentVariable.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

// The GL driver frees nothing of what it allocated when SDL unloads it at the window's close, and the
// leak check, finding it in a library no longer loaded, cannot tell it from the program's own leaks.
extern "C" const char* __lsan_default_options() {
    // The sanitizer calls this by name, so it needs C linkage, and the setting holds for the whole
    // test program.
    return "detect_leaks=0";
}

namespace {

using engine::Key;

SDL_Event PushedEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

void PushKey(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event = PushedEvent(type);
    event.key.keysym.scancode = scancode;
    // SDL copies the event into its queue, so the local one may go out of scope.
    SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 what) {
    SDL_Event event = PushedEvent(SDL_WINDOWEVENT);
    event.window.event = what;
    SDL_PushEvent(&event);
}

// Windows on SDL's off-screen driver: drawn with EGL, no display needed.
class WindowDisplayTest : public testing::Test {
protected:
    WindowDisplayTest() { engine::Screen::ResetState(); }
    ~WindowDisplayTest() override { engine::Screen::ResetState(); }

    // One frame of the display's input: its events, then the input update.
    static void PollAndUpdate(engine::DisplayBackend& display) {
        display.PollEvents();
        engine::InputSystem::Update();
    }

    // Members are built before the test body and destroyed after it, so the driver stays set for
    // as long as the test's display lives.
    brenloch::test::ScopedEnvironmentVariable driver_{"SDL_VIDEODRIVER", "offscreen"};
    brenloch::test::FreshInput fresh_;
};

TEST_F(WindowDisplayTest, TheScreenIsTheWindowsDrawable) {
    const auto display = engine::WindowDisplay::Open({.width = 160, .height = 90});

    EXPECT_EQ(engine::Screen::width(), 160);
    EXPECT_EQ(engine::Screen::height(), 90);
    EXPECT_FALSE(engine::Screen::fullScreen());
}

TEST_F(WindowDisplayTest, KeysReachTheKeyboardAndLosingTheFocusLetsGoOfThem) {
    const auto display = engine::WindowDisplay::Open({.width = 160, .height = 90});
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    PollAndUpdate(*display);
    EXPECT_TRUE((*engine::Keyboard::current())[Key::W].isPressed());

    // No key-up is pushed: the lost focus alone has to let go of W, as the release may go to
    // another window.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PollAndUpdate(*display);
    EXPECT_FALSE((*engine::Keyboard::current())[Key::W].isPressed());
    EXPECT_FALSE(display->closeRequested());
}

TEST_F(WindowDisplayTest, ClosingTheWindowAsksToEndTheRun) {
    const auto display = engine::WindowDisplay::Open({.width = 160, .height = 90});
    SDL_Event quit = PushedEvent(SDL_QUIT);
    SDL_PushEvent(&quit);
    display->PollEvents();

    EXPECT_TRUE(display->closeRequested());
}

TEST_F(WindowDisplayTest, RecordsThePersonsInputFrameByFrame) {
    brenloch::test::TempFolder folder;
    const auto file = folder.path() / "played.replay";
    engine::InputRecorder recorder(file, "a test");
    const auto display = engine::WindowDisplay::Open({.width = 160, .height = 90});
    // The display gets a bare pointer. The recorder is declared before the display and so outlives
    // it.
    display->RecordInto(&recorder);

    PushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    display->PollEvents();
    // Each poll counts as one frame. This second one has no events and leaves no line, but moves
    // the key-up to frame 3.
    display->PollEvents();
    PushKey(SDL_KEYUP, SDL_SCANCODE_W);
    display->PollEvents();
    recorder.Finish();

    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "# a test\nframe 1 key down w\nframe 3 key up w\n");
}

TEST_F(WindowDisplayTest, APictureIsDrawnAtItsSizeWhichIsTheScreens) {
    brenloch::test::TempFolder folder;
    const auto display = engine::PictureDisplay::Open(64, 48);
    EXPECT_EQ(engine::Screen::width(), 64);
    EXPECT_EQ(engine::Screen::height(), 48);

    display->DrawNextFrame();
    display->Render();
    display->WritePicture(folder.path() / "frame.png");

    // Read back from disk, so the size checked is that of the file written.
    const engine::Bitmap picture = engine::Bitmap::Read(folder.path() / "frame.png");
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.height, 48);
}

TEST_F(WindowDisplayTest, WithoutAnyVideoDeviceTheWindowSaysSoInOneLine) {
    // Hides the fixture's off-screen driver with a name SDL does not know.
    brenloch::test::ScopedEnvironmentVariable noDriver{"SDL_VIDEODRIVER", "none-such"};
    try {
        engine::WindowDisplay::Open({.width = 160, .height = 90});
        // Reached only if Open does not throw, which must fail the test.
        FAIL() << "a window opened";
    } catch (const engine::GlWindow::OpenError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("no display"));
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("\n")));
    }
}

// A window on an X server with no window manager, measured as the server has it.
class XWindowDisplayTest : public testing::Test {
protected:
    using Size = brenloch::test::VirtualDisplay::WindowSize;

    XWindowDisplayTest() { engine::Screen::ResetState(); }
    ~XWindowDisplayTest() override { engine::Screen::ResetState(); }

    // The X server's size of the window after the display's next frame.
    std::optional<Size> SizeAfterAFrame(engine::DisplayBackend& display) const {
        display.PollEvents();
        // The size comes from the server, not from Screen, so the two can be checked against each
        // other.
        return x_.WindowSizeOf("Brenloch");
    }

    // Order matters: the server must be up before its name can go into DISPLAY, and members are
    // destroyed in reverse, so it goes last.
    brenloch::test::VirtualDisplay x_{"1280x800x24"};
    brenloch::test::ScopedEnvironmentVariable displayName_{"DISPLAY", x_.name().c_str()};
    brenloch::test::ScopedEnvironmentVariable noWayland_{"WAYLAND_DISPLAY", nullptr};
    brenloch::test::ScopedEnvironmentVariable driver_{"SDL_VIDEODRIVER", "x11"};
};

TEST_F(XWindowDisplayTest, FullScreenAtStartFillsTheDisplayAndTheScreenIsThatSize) {
    const auto display = engine::WindowDisplay::Open({.width = 640, .height = 360, .fullscreen = true});
    // The display's own size wins over the 640 x 360 asked for.
    EXPECT_EQ(SizeAfterAFrame(*display), (Size{1280, 800}));
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 800);
    EXPECT_EQ(engine::Screen::fullScreenMode(), engine::FullScreenMode::FullScreenWindow);
}

TEST_F(XWindowDisplayTest, TheGamesAsksResizeTheWindowAndTheScreenReportsIt) {
    const auto display = engine::WindowDisplay::Open({.width = 640, .height = 360});
    EXPECT_THAT(engine::Screen::resolutions(),
                testing::Contains(testing::Field(&engine::Resolution::width, 1280)));

    engine::Screen::SetResolution(800, 600, false);
    EXPECT_EQ(SizeAfterAFrame(*display), (Size{800, 600}));
    engine::Screen::SetFullScreen(true);
    EXPECT_EQ(SizeAfterAFrame(*display), (Size{1280, 800}));
    EXPECT_TRUE(engine::Screen::fullScreen());
    engine::Screen::SetFullScreen(false);
    // Leaving full screen goes back to the 800 x 600 last set, not to the 640 x 360 the window
    // opened with.
    EXPECT_EQ(SizeAfterAFrame(*display), (Size{800, 600}));
    EXPECT_EQ(engine::Screen::currentResolution().width, 800);
    EXPECT_FALSE(engine::Screen::fullScreen());
}

}  // namespace
