/*
 * Runs the stored class tests in order and stops at the first match; an empty list includes
 * nothing.
 */
#include "src/player/body/ActingStates.h"

#include <algorithm>

namespace brenloch {

bool ActingStates::Includes(const SelectableState& state) const {
    return std::any_of(tests_.begin(), tests_.end(), [&state](Test test) { return test(state); });
}

}  // namespace brenloch
