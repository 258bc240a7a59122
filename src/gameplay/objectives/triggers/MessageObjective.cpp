/*
 * Shows a message and completes the step when the player touches the trigger. The tag is tested on
 * the touching collider's own game object, so a player's child collider counts only if it carries
 * the tag itself.
 */
#include "src/gameplay/objectives/triggers/MessageObjective.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "src/foundation/tags/GameTags.h"
#include "src/gameplay/messages/MessageTrigger.h"

namespace brenloch {

void MessageObjective::Finish(bool notify) {
    Objective::Finish(notify);
    // Turning off comes after the base has finished, whether or not notify is set.
    SetEnabled(false);
}

void MessageObjective::OnTriggerEnter(engine::Collider& other) {
    if (!active() || !other.gameObject().CompareTag(GameTags::kPlayer))
        return;
    if (messageTrigger != nullptr)
        messageTrigger->Show();
    CompleteStep();
}

void MessageObjective::Reflect(engine::TypeBuilder<MessageObjective>& type) {
    type.Inherits<Objective>().Field("messageTrigger", &MessageObjective::messageTrigger);
}
ENGINE_REFLECTION(MessageObjective);

}  // namespace brenloch
