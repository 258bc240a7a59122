/*
 * Keeps one atomic count of the decoded samples in memory: Hold adds a buffer's size if the limit
 * allows it, and the deleter of the pointer it returns takes the same size off again.
 */
#include "platform/audio/decoding/DecodedAudioBudget.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// Voices on the mixing thread let samples go while clips load on others.
std::atomic<std::int64_t> heldSamples{0};
std::atomic<std::int64_t> limitSamples{DecodedAudioBudget::kDefaultLimit};

}  // namespace

std::int64_t DecodedAudioBudget::remaining() {
    // The limit can be set below what is held, so a negative difference counts as 0.
    return std::max<std::int64_t>(limitSamples.load() - heldSamples.load(), 0);
}

std::shared_ptr<const std::vector<float>> DecodedAudioBudget::Hold(std::vector<float> samples) {
    const auto count = static_cast<std::int64_t>(samples.size());
    std::int64_t held = heldSamples.load();
    do {
        // A failed exchange reloads held, so the limit is tested again against the new total.
        if (held + count > limitSamples.load())
            return nullptr;
    } while (!heldSamples.compare_exchange_weak(held, held + count));
    return {new std::vector<float>(std::move(samples)), [count](const std::vector<float>* released) {
                heldSamples -= count;
                delete released;
            }};
}

std::int64_t DecodedAudioBudget::limit() {
    return limitSamples.load();
}

void DecodedAudioBudget::SetLimit(std::int64_t samples) {
    limitSamples = samples;
}

}  // namespace engine
