/*
 * Looks up the button on its own object, replacing an assigned one, so that LevelTaskManager can
 * wire its click.
 */
#include "src/gameplay/tasks/ChecklistItem.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/controls/Button.h"

namespace brenloch {

void ChecklistItem::CacheButton() {
    button = GetComponent<engine::Button>();
}

void ChecklistItem::Reflect(engine::TypeBuilder<ChecklistItem>& type) {
    type.Field("button", &ChecklistItem::button);
}
ENGINE_REFLECTION(ChecklistItem);

}  // namespace brenloch
