#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace brenloch {

// A button of task content that starts the task over; the level task manager wires its click. The
// three object slots are for the content's own use.
class ChecklistAction : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ChecklistAction);

    // Takes the button on the same object.
    void CacheButton();

    engine::Ref<engine::GameObject> first;
    engine::Ref<engine::GameObject> second;
    engine::Ref<engine::GameObject> third;
    engine::Ref<engine::Button> button;
};

}  // namespace brenloch
