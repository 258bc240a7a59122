/*
 * Gives the entry's two references the names under which reflection knows them, so renaming a
 * member leaves those names unchanged.
 */
#include "src/gameplay/objectives/counts/ActivationEntry.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/gameplay/switches/TriggerEventRelay.h"

namespace brenloch {

void ActivationEntry::Reflect(engine::TypeBuilder<ActivationEntry>& type) {
    type.Field("relay", &ActivationEntry::relay).Field("objectToShow", &ActivationEntry::objectToShow);
}
ENGINE_REFLECTION(ActivationEntry);

}  // namespace brenloch
