#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace brenloch {

// A button for an action that is possible or not: it shows one of two objects to say which, is
// interactable only while possible, and raises `clicked` for its owner while the component is enabled.
class ActionButton : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ActionButton);

    void OnEnable() override;
    void OnDisable() override;

    void SetState(bool possible);

    engine::Ref<engine::Button> button;
    // Shown while the action is not possible.
    engine::Ref<engine::GameObject> offObject;
    // Shown while it is possible.
    engine::Ref<engine::GameObject> onObject;
    engine::MulticastEvent<> clicked;

private:
    ListenerSet listeners_;
};

}  // namespace brenloch
