#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class TextMeshProUGUI;
}  // namespace engine

namespace brenloch {

// Sets the text of the target's canvas text-mesh text. The text component found first is kept, also
// when gameObject later names another object; once it is destroyed, the object is asked again.
class SetTmpTextAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetTmpTextAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmString text;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply();

    engine::Ref<engine::TextMeshProUGUI> textComponent_;
};

}  // namespace brenloch
