#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class TMP_InputField;
class TMP_Text;
}  // namespace engine

namespace brenloch {

// Keeps a line-number column: every frame the numbers text shows 1 to the input field's line count,
// each on its own line. It never finishes.
class LineNumbersAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(LineNumbersAction);

    engine::FsmOwnerDefault inputTarget;
    engine::FsmOwnerDefault numbersTarget;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::TMP_InputField> field_;
    engine::Ref<engine::TMP_Text> numbers_;
};

}  // namespace brenloch
