#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class TMP_InputField;
}

namespace brenloch {

// Shows the target field's text with every number wrapped in colour markup in the field's text
// component, on entry and on every change; the field's own text stays. It never finishes.
class HighlightMatchesAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(HighlightMatchesAction);

    engine::FsmOwnerDefault target;

    void Reset() override;
    void OnEnter() override;
    void OnExit() override;

    static std::string Highlight(const std::string& text);

private:
    void Show(const std::string& text);

    engine::Ref<engine::TMP_InputField> field_;
    int listener_ = -1;
};

}  // namespace brenloch
