#pragma once

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/fsm/FsmValue.h"

namespace brenloch {

// How the game's actions read the elements of array variables: an element counts as a game object or
// a text only when it is one.
class ActionValues {
public:
    // The live game object the element holds; none for any other element.
    static engine::Ref<engine::GameObject> AsGameObject(const engine::FsmValue& value) {
        const auto* object = std::get_if<engine::Ref<engine::GameObject>>(&value);
        return object != nullptr ? *object : nullptr;
    }
    // The text the element holds; nullptr for any other element.
    static const std::string* AsText(const engine::FsmValue& value) {
        return std::get_if<std::string>(&value);
    }
};

}  // namespace brenloch
