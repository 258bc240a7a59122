#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class FsmComponent;
class GameObject;
}  // namespace engine

namespace brenloch {

// Closes the gaps of a row of slots whose machines (slotFsmName) hold their block in the game-object
// variable itemVariable: delay seconds of real time after entry (also while the game is paused), every
// empty slot takes the next block on its right, which moves there in 0.1 s. The pending call runs even
// after the state was left, on the slots and names the settings hold when it runs, and does nothing for
// slots destroyed meanwhile. With everyFrame one more call
// is scheduled every frame.
class CompactSlotsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(CompactSlotsAction);

    engine::FsmArray slots;
    engine::FsmString slotFsmName;
    engine::FsmString itemVariable;
    float delay = 0.0f;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    // The machine of the slot looked up last, kept while the slot and the machine name stay the same.
    struct MachineCache {
        std::optional<engine::FsmGameObject> BlockVariable(const engine::Ref<engine::GameObject>& slot,
                                                           const std::string& fsmName,
                                                           const std::string& variable);

        engine::Ref<engine::GameObject> lastSlot;
        std::string lastName;
        engine::Ref<engine::FsmComponent> lastMachine;
    };

    void Schedule();
    void Compact();

    MachineCache cache_;
};

}  // namespace brenloch
