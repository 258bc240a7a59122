#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace brenloch {

// While its state is active, each click of the Button on `buttonObject` types `text` at the end of the
// legacy InputField on `inputObject` (on a new line when the field holds text), one character every
// `delay` seconds. Each click starts a routine of its own, so a click during typing types the text a
// second time alongside; a routine started goes on after the state is left. The routines run on the
// button object's first script (the Button itself when it is the only one). The action never finishes
// by itself; without one of its objects, the button or the field it warns and finishes.
class TypeOnClickAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(TypeOnClickAction);

    engine::FsmOwnerDefault buttonObject;
    engine::FsmOwnerDefault inputObject;
    engine::FsmString text;
    engine::FsmFloat delay;

    void OnEnter() override;
    void OnExit() override;

private:
    void OnClick();

    engine::Ref<engine::Button> button_;
    engine::Ref<engine::InputField> field_;
    engine::Ref<engine::MonoBehaviour> runner_;
    engine::ListenerEvent<>::HandlerId clickListener_ = 0;
};

}  // namespace brenloch
