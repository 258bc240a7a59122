/*
 * Asks the panel registry to open the panel under its key each time a player collider enters,
 * leaving it to the registry and the panel whether anything opens.
 */
#include "src/ui/panels/PanelTrigger.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/body/PlayerCollider.h"
#include "src/ui/panels/PanelRegistry.h"

namespace brenloch {

void PanelTrigger::Reflect(engine::TypeBuilder<PanelTrigger>& type) {
    type.Field("key", &PanelTrigger::key);
}
ENGINE_REFLECTION(PanelTrigger);

void PanelTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other))
        return;
    if (auto registry = PanelRegistry::Instance())
        registry->Open(key);
}

}  // namespace brenloch
