#pragma once

#include <string>

#include "platform/core/object/Ref.h"

namespace engine {
class FsmComponent;
class GameObject;
}  // namespace engine

namespace brenloch {

// Lookups shared by the game's state-machine actions.
class ActionHelpers {
public:
    // The object's machine named `fsmName`, or its first machine for an empty name. When no machine
    // has that name it warns and falls back to the first one; none when the object has no machine.
    static engine::Ref<engine::FsmComponent> GetGameObjectFsm(
        const engine::Ref<engine::GameObject>& gameObject, const std::string& fsmName);
};

}  // namespace brenloch
