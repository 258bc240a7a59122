#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The decoded samples every clip in memory holds together, against one budget for the whole game, so
// that many long clips, each within the bound of one clip, cannot claim gigabytes between them. Samples
// held through Hold count until the last holder (a clip, or a voice still playing it) lets them go.
class DecodedAudioBudget {
public:
    // 512 MiB of samples: twice the longest clip one file may give.
    static constexpr std::int64_t kDefaultLimit = std::int64_t{1} << 27;

    // How many more samples may be held now.
    static std::int64_t remaining();
    // The decoded samples, counted against the budget; none when they would pass it.
    static std::shared_ptr<const std::vector<float>> Hold(std::vector<float> samples);

    // The budget in samples (kDefaultLimit until set); what is held already stays held.
    static std::int64_t limit();
    static void SetLimit(std::int64_t samples);
};

}  // namespace engine
