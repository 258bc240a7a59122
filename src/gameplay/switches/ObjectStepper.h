#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"

namespace engine {
class GameObject;
class InputActionCallbackContext;
}  // namespace engine

namespace brenloch {

// Shows the next object of its list on each press of its action: the scene starts with the first
// object shown. A press on the last one hides it and shows none; later presses change nothing.
class ObjectStepper : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ObjectStepper);

    // Enables the action and listens to its presses; disabling stops listening (the action stays on).
    void OnEnable() override;
    void OnDisable() override;

    // Hides the object shown and shows the next one.
    void Step();

    // The object shown; equal to the list's size once the last one was stepped past.
    std::size_t index() const { return index_; }

    engine::InputActionProperty stepAction;
    std::vector<engine::Ref<engine::GameObject>> objects;

private:
    void SetShown(std::size_t index, bool shown) const;

    std::size_t index_ = 0;
    engine::InputActionEvent::Handle stepHandle_ = 0;
};

}  // namespace brenloch
