/*
 * Runs a timed sequence when the player enters the trigger: it opens the curtain window and
 * schedules two delayed calls. One moves the player and closes the curtain, the other raises the
 * arrived event. The calls are independent, so their order follows from eventDelay compared with
 * the fixed teleport delay.
 */
#include "src/gameplay/messages/FadeTeleporter.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/Tweens.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/body/PlayerCollider.h"

namespace brenloch {

void FadeTeleporter::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other))
        return;
    // Without a window manager the teleport still runs, just without a curtain.
    if (engine::Ref<WindowManager> manager = WindowManager::Instance())
        manager->Open(WindowManager::kCurtainWindowName);
    // The captured reference is tested when the timer fires, since the teleporter may be gone by
    // then.
    engine::Tweens::DelayedCall(kTeleportDelaySeconds, {*this, [self = engine::Ref<FadeTeleporter>(this)] {
                                                            if (self != nullptr)
                                                                self->Teleport();
                                                        }});
    // Only a delay above 1.5 seconds puts the event after the move; the default of 0 makes it due
    // before.
    engine::Tweens::DelayedCall(eventDelay, {*this, [self = engine::Ref<FadeTeleporter>(this)] {
                                                 if (self != nullptr)
                                                     self->arrivedEvent.Invoke();
                                             }});
}

void FadeTeleporter::Teleport() {
    engine::Ref<PlayerBody> player = PlayerBody::Instance();
    if (player != nullptr && target != nullptr)
        player->TeleportToWithRotation(target->position(), target->rotation());
    else
        engine::Debug::LogError("Teleporter has no player or no target to move to", this);
    // Also runs after the error above, so a missing player or target does not leave the curtain
    // open.
    if (engine::Ref<WindowManager> manager = WindowManager::Instance())
        manager->Close(WindowManager::kCurtainWindowName);
}

void FadeTeleporter::Reflect(engine::TypeBuilder<FadeTeleporter>& type) {
    type.Field("target", &FadeTeleporter::target)
        .Field("eventDelay", &FadeTeleporter::eventDelay)
        .Field("arrivedEvent", &FadeTeleporter::arrivedEvent);
}
ENGINE_REFLECTION(FadeTeleporter);

}  // namespace brenloch
