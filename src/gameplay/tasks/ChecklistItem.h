#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Button;
}

namespace brenloch {

// A button of task content that finishes the task; the level task manager wires its click.
class ChecklistItem : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ChecklistItem);

    // Takes the button on the same object.
    void CacheButton();

    engine::Ref<engine::Button> button;
};

}  // namespace brenloch
