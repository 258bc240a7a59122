#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/player/PlayerFixture.h"
#include "tests/support/ScopedEnvironmentVariable.h"

namespace {

using brenloch::test::ScopedEnvironmentVariable;
using brenloch::test::player_test::Slurp;

struct PictureSize {
    unsigned width = 0;
    unsigned height = 0;
};

// The size a PNG file's header gives (the UI's image graphic shares the name of the image file class).
PictureSize PngSize(const std::filesystem::path& file) {
    const std::string bytes = Slurp(file);
    const auto number = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = at; i < at + 4 && i < bytes.size(); ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n") << file;
    return {number(16), number(20)};
}

// A machine without a display: neither X nor Wayland, and SDL left to choose its video driver.
class PlayerWithoutDisplayTest : public brenloch::test::player_test::PlayerFixture {
protected:
    ScopedEnvironmentVariable noX_{"DISPLAY", nullptr};
    ScopedEnvironmentVariable noWayland_{"WAYLAND_DISPLAY", nullptr};
    // The GL driver's allocations, left behind when SDL unloads it, are no leak of the player's.
    ScopedEnvironmentVariable glLeaks_{"LSAN_OPTIONS", "detect_leaks=0"};
    ScopedEnvironmentVariable sdlChooses_{"SDL_VIDEODRIVER", nullptr};
};

TEST_F(PlayerWithoutDisplayTest, AScreenshotIsDrawnOffScreenAtTheGivenSize) {
    const auto run = Run("--content content --data data --frames 3 --screenshot shot.png --size 64x48");

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const PictureSize shot = PngSize(folder_.path() / "shot.png");
    EXPECT_EQ(shot.width, 64u);
    EXPECT_EQ(shot.height, 48u);
}

TEST_F(PlayerWithoutDisplayTest, AWindowOrAPictureWithoutWhatItNeedsEndsTheStartInOneLine) {
    auto run = Run("--content content --data data --window");
    EXPECT_EQ(run.exitCode, 1);
    // Only the last line is the player's: SDL's own probes may print theirs before it.
    EXPECT_THAT(run.errors, testing::ContainsRegex("(^|\n)player: no display: [^\n]*\n$"));

    // SDL's dummy video driver has no OpenGL.
    ScopedEnvironmentVariable noGl{"SDL_VIDEODRIVER", "dummy"};
    run = Run("--content content --data data --frames 1 --screenshot shot.png");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, testing::ContainsRegex("(^|\n)player: no window with OpenGL[^\n]*\n$"));
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "data" / "prefs.sqlite"));
}

TEST_F(PlayerWithoutDisplayTest, APictureThatCannotBeWrittenMakesTheExitStatusOne) {
    const auto run = Run("--content content --data data --frames 2 --screenshot missing/shot.png");

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, testing::HasSubstr("missing/shot.png"));
}

}  // namespace
