/*
 * Brings a stored float into a given range, or swaps it for the fallback, which is returned
 * without being clamped.
 */
#include "src/foundation/save/store/StoredNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/app/Debug.h"

namespace brenloch {

float StoredNumber(std::string_view key, float stored, float lowest, float highest, float fallback) {
    // Tested before the clamp because comparisons with NaN are false, so std::clamp would hand it
    // back.
    if (!std::isfinite(stored)) {
        engine::Debug::LogWarning(
            fmt::format("The stored value of {} is no number; {} is used instead.", key, fallback));
        return fallback;
    }
    // Requires lowest <= highest; std::clamp is undefined otherwise.
    const float held = std::clamp(stored, lowest, highest);
    if (held != stored)
        engine::Debug::LogWarning(
            fmt::format("The stored value {} of {} is beyond {} to {}; {} is used instead.", stored, key,
                        lowest, highest, held));
    return held;
}

}  // namespace brenloch
