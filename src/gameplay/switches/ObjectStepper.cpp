/*
 * Turns each started event of the input action into one step through the list. The position only
 * moves forward, and disabling the component leaves it where it was.
 */
#include "src/gameplay/switches/ObjectStepper.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionPropertyField.h"

namespace brenloch {

void ObjectStepper::OnEnable() {
    engine::InputAction* action = stepAction.action();
    if (action == nullptr)
        return;
    action->Enable();
    // The returned handle is kept because OnDisable needs it to remove this same listener.
    stepHandle_ = action->started().Add(*this, [self = engine::Ref<ObjectStepper>(this)](const auto&) {
        if (self != nullptr)
            self->Step();
    });
}

void ObjectStepper::OnDisable() {
    if (engine::InputAction* action = stepAction.action())
        action->started().Remove(stepHandle_);
}

void ObjectStepper::Step() {
    // Covers an empty list and a finished one: with three objects the index runs 0, 1, 2, 3, and
    // at 3 nothing is left to hide.
    if (index_ >= objects.size())
        return;
    SetShown(index_, false);
    ++index_;
    if (index_ < objects.size())
        SetShown(index_, true);
}

void ObjectStepper::SetShown(std::size_t index, bool shown) const {
    if (objects[index] != nullptr)
        objects[index]->SetActive(shown);
}

void ObjectStepper::Reflect(engine::TypeBuilder<ObjectStepper>& type) {
    type.Field("stepAction", &ObjectStepper::stepAction)
        .Field("objects", &ObjectStepper::objects)
        .Method("Step", &ObjectStepper::Step);
}
ENGINE_REFLECTION(ObjectStepper);

}  // namespace brenloch
