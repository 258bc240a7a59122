#include "platform/animation/AnimatorControllerLayer.h"

namespace engine {

int AnimatorControllerLayer::FindState(int hash) const {
    for (std::size_t index = 0; index < states.size(); ++index) {
        if (states[index].nameHash == hash || states[index].fullPathHash == hash)
            return static_cast<int>(index);
    }
    return -1;
}

}  // namespace engine
