#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace brenloch::test {

// The clips scripts/make-test-videos makes for the video tests: six frames of 64x48 at 10 frames a
// second, each one solid colour, over a 440 Hz tone at half amplitude.
class TestVideos {
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;
    static constexpr int kFrameCount = 6;
    static constexpr double kFrameRate = 10.0;
    static constexpr double kLength = 0.6;
    static constexpr double kToneHertz = 440.0;
    static constexpr double kTonePeak = 0.5;
    // Red, green, blue, white, black, yellow.
    static constexpr std::array<std::array<int, 3>, kFrameCount> kColours = {
        {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 0}}};
    // The same clip in each container and codec pair the game plays.
    static constexpr std::array<std::string_view, 3> kSmallClips = {"Colours.webm", "ColoursVp9.webm",
                                                                    "Colours.mp4"};

    static std::filesystem::path Clip(std::string_view fileName);
    // Whether the centre pixel of a width x height RGBA picture is frame `index`'s colour, within what
    // lossy coding changes.
    static testing::AssertionResult ShowsFrame(const std::vector<std::uint8_t>& rgba, int width, int height,
                                               long index);
};

}  // namespace brenloch::test
