/*
 * Converts touch phases to replay-file names and back through one shared table. Its entries follow
 * the enumerator order, in which stationary comes last, after canceled.
 */
#include "platform/input/devices/TouchPhase.h"

#include "platform/input/EnumNames.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 6> phaseNames = {"none",  "began",    "moved",
                                                        "ended", "canceled", "stationary"};

}  // namespace

std::string_view TouchPhaseName(TouchPhase phase) {
    return detail::NameOf(phaseNames, phase);
}

std::optional<TouchPhase> TouchPhaseFromName(std::string_view name) {
    return detail::FromName<TouchPhase>(phaseNames, name);
}

}  // namespace engine
