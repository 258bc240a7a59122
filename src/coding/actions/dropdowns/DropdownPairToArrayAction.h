#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "src/coding/actions/dropdowns/DropdownListener.h"

namespace engine {
class Dropdown;
}  // namespace engine

namespace brenloch {

// Keeps result at exactly two texts, the chosen options of the two objects' dropdowns (empty for a
// missing object or dropdown): written on entry and on every change of either while the state is
// active. It never finishes.
class DropdownPairToArrayAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(DropdownPairToArrayAction);

    engine::FsmOwnerDefault firstObject;
    engine::FsmOwnerDefault secondObject;
    engine::FsmArray result;

    void OnEnter() override;
    void OnExit() override;

private:
    engine::Ref<engine::Dropdown> DropdownOf(const engine::FsmOwnerDefault& owner) const;
    void Store();

    engine::Ref<engine::Dropdown> first_;
    engine::Ref<engine::Dropdown> second_;
    DropdownListener firstListener_;
    DropdownListener secondListener_;
};

}  // namespace brenloch
