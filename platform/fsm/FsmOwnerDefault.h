#pragma once

#include "platform/fsm/FsmVar.h"

namespace engine {

// An action's target object: the machine's own game object (the default), or the value of a game
// object setting.
struct FsmOwnerDefault {
    enum class OwnerOption { UseOwner, SpecifyGameObject };

    OwnerOption ownerOption = OwnerOption::UseOwner;
    FsmGameObject gameObject;

    static FsmOwnerDefault Specify(FsmGameObject target) {
        return {OwnerOption::SpecifyGameObject, std::move(target)};
    }
};

}  // namespace engine
