#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/fsm/FsmArray.h"

namespace engine {
class GameObject;
}

namespace brenloch {

// How the game's actions read and write array variables: an element is a game object only when it
// holds a live one (anything else counts as none), and a text only when it holds a string.
class ArrayValues {
public:
    static engine::Ref<engine::GameObject> ObjectOf(const engine::FsmValue& value);
    static std::optional<std::string> TextOf(const engine::FsmValue& value);
    static std::optional<int> IntOf(const engine::FsmValue& value);

    // The live game objects of the array, in order.
    static std::vector<engine::Ref<engine::GameObject>> Objects(const engine::FsmArray& array);

    // Replaces the array's contents by resizing it and setting every element, then saves.
    static void Write(engine::FsmArray& array, std::vector<engine::FsmValue> values);
    static void WriteTexts(engine::FsmArray& array, const std::vector<std::string>& texts);
    static void WriteInts(engine::FsmArray& array, const std::vector<int>& numbers);
    static void WriteObjects(engine::FsmArray& array,
                             const std::vector<engine::Ref<engine::GameObject>>& objects);
};

}  // namespace brenloch
