#pragma once

#include <optional>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace brenloch {

// Makes room in a row of slots whose machines (slotFsmName) hold their block in the game-object variable
// itemVariable (and a second object in "Pair"). A full last slot sends fullEvent. resultIndex receives the
// slot the dragged block belongs in; with shiftItems the blocks right of it move one slot on (a tween of
// 0.1 s), their old slots' variables left as they were. Absent or machine-less slots are skipped and no
// block moves past the last slot. Optionally every frame.
class SlotInsertAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SlotInsertAction);

    engine::FsmGameObject draggedItem;
    engine::FsmArray slots;
    engine::FsmString slotFsmName;
    engine::FsmString itemVariable;
    engine::FsmBool shiftItems;
    engine::FsmInt resultIndex;
    bool everyFrame = false;
    engine::FsmEvent fullEvent;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
    struct SlotVariables {
        engine::Ref<engine::GameObject> slot;
        std::optional<engine::FsmGameObject> block;
        std::optional<engine::FsmGameObject> second;
    };

    SlotVariables VariablesOf(const engine::Ref<engine::GameObject>& slot) const;
    static bool IsPaired(const engine::Ref<engine::GameObject>& block);
    void MoveBlock(const engine::Ref<engine::GameObject>& block, const SlotVariables& slot) const;
};

}  // namespace brenloch
