/*
 * Compares a picture pixel by pixel with a PNG kept in the source tree and turns the number of
 * differing pixels into a test result. The environment is asked first whether the reference is to
 * be written instead. Otherwise the sizes are checked before the pixels, because the comparison
 * uses one index for both buffers. PixelAt stands apart and reads a single colour at a screen
 * point.
 */
#include "tests/support/ReferencePicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "tests/support/ProjectPaths.h"

namespace brenloch::test {
namespace {

constexpr int kChannelTolerance = 5;
constexpr double kDifferingShare = 0.001;

bool RemakingReferences() {
    const char* remake = std::getenv("BRENLOCH_REMAKE_PICTURES");
    return remake != nullptr && std::string_view(remake) == "1";
}

// Alpha is left out, so pixels that differ only in it count as equal. The bytes become int before
// the subtraction, which keeps negative differences intact; a difference of exactly 5 still
// passes.
bool PixelsDiffer(const engine::Bitmap& a, const engine::Bitmap& b, std::size_t pixel) {
    for (std::size_t channel = 0; channel < 3; ++channel) {
        if (std::abs(a.rgba[pixel * 4 + channel] - b.rgba[pixel * 4 + channel]) > kChannelTolerance)
            return true;
    }
    return false;
}

// The picture dimmed, with the differing pixels in red.
engine::Bitmap Difference(const engine::Bitmap& picture, const engine::Bitmap& reference,
                          std::size_t& differing) {
    // Both pictures must have the same size: the loop runs over the first one's pixels and reads
    // the second at the same index.
    engine::Bitmap marked = picture;
    differing = 0;
    for (std::size_t pixel = 0; pixel < marked.rgba.size() / 4; ++pixel) {
        std::uint8_t* out = marked.rgba.data() + pixel * 4;
        if (PixelsDiffer(picture, reference, pixel)) {
            ++differing;
            out[0] = 255;
            out[1] = out[2] = 0;
        } else {
            // A quarter of the brightness (200 becomes 50) lets the red stand out; alpha stays.
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = static_cast<std::uint8_t>(out[channel] / 4);
        }
    }
    return marked;
}

}  // namespace

testing::AssertionResult MatchesReferencePicture(const engine::Bitmap& picture, const std::string& name) {
    const std::filesystem::path reference =
        SourceDir() / "tests" / "platform" / "render" / "gl" / "pictures" / (name + ".png");
    if (RemakingReferences()) {
        std::filesystem::create_directories(reference.parent_path());
        picture.WritePng(reference);
        return testing::AssertionSuccess() << "remade " << reference;
    }
    if (!std::filesystem::exists(reference))
        return testing::AssertionFailure()
               << "no reference picture " << reference << " (make it with BRENLOCH_REMAKE_PICTURES=1)";
    const engine::Bitmap expected = engine::Bitmap::Read(reference);
    // Pictures of different sizes have no common index, so all pixels count as differing unless
    // the comparison below runs, and the copy is then written unmarked.
    std::size_t differing = picture.rgba.size() / 4;
    engine::Bitmap marked = picture;
    if (expected.width == picture.width && expected.height == picture.height)
        marked = Difference(picture, expected, differing);
    // Cut down to whole pixels: a 64x48 picture has 3072 and may differ in 3, one of fewer than
    // 1000 in none.
    const auto allowed =
        static_cast<std::size_t>(kDifferingShare * static_cast<double>(picture.rgba.size() / 4));
    if (differing <= allowed)
        return testing::AssertionSuccess();
    std::filesystem::create_directories("pictures");
    picture.WritePng("pictures/" + name + ".png");
    marked.WritePng("pictures/" + name + ".difference.png");
    return testing::AssertionFailure()
           << name << ": " << differing << " pixels differ from " << reference << " (at most " << allowed
           << " may); see pictures/" << name << ".png and pictures/" << name << ".difference.png in "
           << std::filesystem::current_path();
}

// Rows are stored top first, so y is flipped: at a height of 48, screenY 0.5 reads row 47. Points
// outside take the nearest edge pixel, which needs a picture of at least one pixel.
Pixel PixelAt(const engine::Bitmap& picture, float screenX, float screenY) {
    const int x = std::clamp(static_cast<int>(screenX), 0, picture.width - 1);
    const int y = std::clamp(picture.height - 1 - static_cast<int>(screenY), 0, picture.height - 1);
    const std::uint8_t* at = picture.rgba.data() + (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {at[0], at[1], at[2]};
}

}  // namespace brenloch::test
