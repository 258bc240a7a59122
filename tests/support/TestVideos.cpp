/*
 * Finds the clips in the source tree and judges a picture by its centre pixel alone, which
 * suffices for frames of one solid colour. Size and index are checked before the colour, so no
 * read falls outside the picture or the colour table.
 */
#include "tests/support/TestVideos.h"

#include <cstdlib>
#include <string>

#include "tests/support/ProjectPaths.h"

namespace brenloch::test {
namespace {

// For each channel on its own: where 255 is expected, 247 passes and 246 fails.
constexpr int kColourTolerance = 8;

}  // namespace

std::filesystem::path TestVideos::Clip(std::string_view fileName) {
    return SourceDir() / "tests/platform/video/clips" / fileName;
}

testing::AssertionResult TestVideos::ShowsFrame(const std::vector<std::uint8_t>& rgba, int width, int height,
                                                long index) {
    const std::size_t expectedSize = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (rgba.size() != expectedSize)
        return testing::AssertionFailure() << rgba.size() << " bytes instead of " << expectedSize;
    if (index < 0 || index >= kFrameCount)
        return testing::AssertionFailure() << "no frame " << index;
    // In a 64x48 picture this is row 24, column 32: pixel 24 * 64 + 32 = 1568, byte 6272.
    const std::size_t centre = (static_cast<std::size_t>(height / 2) * width + width / 2) * 4;
    for (int channel = 0; channel < 3; ++channel) {
        const int shown = rgba[centre + channel];
        if (std::abs(shown - kColours[index][channel]) > kColourTolerance)
            return testing::AssertionFailure()
                   << "channel " << channel << " is " << shown << " instead of frame " << index << "'s "
                   << kColours[index][channel];
    }
    if (rgba[centre + 3] != 255)
        return testing::AssertionFailure() << "not opaque";
    return testing::AssertionSuccess();
}

}  // namespace brenloch::test
