#pragma once

#include <string_view>

#include "platform/core/object/Ref.h"

namespace engine {
class GameObject;
}

namespace brenloch {

// The state-machine names and variables by which slot rows mark the roles of their slots and blocks.
class SlotMarks {
public:
    // The block's machine holding the placement flag, and that flag: true asks for a free slot.
    static constexpr std::string_view kItemFsmName = "Item";
    static constexpr std::string_view kItemFlagName = "FindFree";
    // A header slot: the slot right after it is never free.
    static constexpr std::string_view kHeaderMachineName = "Header";
    // A loop slot: shifting stops there.
    static constexpr std::string_view kLoopMachineName = "Loop";
    // A slot's second object, and a block's flag that makes the second objects count for it.
    static constexpr std::string_view kPairFlagName = "Pair";

    // Whether the object's machine found by the name (the kit's lookup, which falls back to the first
    // machine) carries exactly that name.
    static bool CarriesMachine(const engine::Ref<engine::GameObject>& object, std::string_view machineName);
    // Whether the object has any state machine at all.
    static bool HasMachine(const engine::GameObject& object);
    static bool IsEmpty(const engine::GameObject& slot);
};

}  // namespace brenloch
