/*
 * Reads the event system's selected object and reports typing only for an enabled, focused input
 * field; a missing event system, selection or field counts as not typing.
 */
#include "src/foundation/windows/TypingFocus.h"

#include "platform/core/object/GameObject.h"
#include "platform/ui/controls/InputFieldBase.h"
#include "platform/ui/events/EventSystem.h"

namespace brenloch {

bool TypingFocus::IsTyping() {
    const engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    if (selected == nullptr)
        return false;
    const engine::Ref<engine::InputFieldBase> field = selected->GetComponent<engine::InputFieldBase>();
    return field != nullptr && field->isActiveAndEnabled() && field->isFocused();
}

}  // namespace brenloch
