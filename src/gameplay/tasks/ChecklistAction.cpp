/*
 * Fills the button slot from the component's own object and exposes the slots for scene data. The
 * lookup replaces an assigned button, even with null, which LevelTaskManager checks before wiring.
 */
#include "src/gameplay/tasks/ChecklistAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/controls/Button.h"

namespace brenloch {

void ChecklistAction::CacheButton() {
    button = GetComponent<engine::Button>();
}

void ChecklistAction::Reflect(engine::TypeBuilder<ChecklistAction>& type) {
    type.Field("first", &ChecklistAction::first)
        .Field("second", &ChecklistAction::second)
        .Field("third", &ChecklistAction::third)
        .Field("button", &ChecklistAction::button);
}
ENGINE_REFLECTION(ChecklistAction);

}  // namespace brenloch
