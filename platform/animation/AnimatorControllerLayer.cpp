#include "platform/animation/AnimatorControllerLayer.h"

namespace engine {

void AnimatorControllerLayer::ReserveStates(std::size_t count) {
    states.reserve(count);
    // Each state is found by its name and by its full path.
    stateByHash_.reserve(2 * count);
}

void AnimatorControllerLayer::AddState(AnimatorState state) {
    const int index = static_cast<int>(states.size());
    stateByHash_.emplace(state.nameHash, index);
    stateByHash_.emplace(state.fullPathHash, index);
    states.push_back(std::move(state));
}

int AnimatorControllerLayer::FindState(int hash) const {
    const auto found = stateByHash_.find(hash);
    return found != stateByHash_.end() ? found->second : -1;
}

}  // namespace engine
