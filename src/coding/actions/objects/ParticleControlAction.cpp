/*
 * Starts or stops the particle system on the resolved object, once on entry or also on each update
 * with everyFrame. play and clear are read in each pass, so a change to either can alter the
 * outcome from one update to the next.
 */
#include "src/coding/actions/objects/ParticleControlAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/render/particles/ParticleSystem.h"

namespace brenloch {

void ParticleControlAction::Reflect(engine::TypeBuilder<ParticleControlAction>& type) {
    type.Field("gameObject", &ParticleControlAction::gameObject)
        .Field("play", &ParticleControlAction::play)
        .Field("clear", &ParticleControlAction::clear)
        .Field("everyFrame", &ParticleControlAction::everyFrame);
}
ENGINE_REFLECTION(ParticleControlAction);

void ParticleControlAction::Reset() {
    gameObject = {};
    play = true;
    clear = false;
    everyFrame = false;
}

void ParticleControlAction::OnEnter() {
    Apply();
    if (!everyFrame)
        Finish();
}

void ParticleControlAction::OnUpdate() {
    Apply();
}

void ParticleControlAction::Apply() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    // A missing target is folded into a null system, so the single check below covers both cases.
    const engine::Ref<engine::ParticleSystem> system =
        target != nullptr ? target->GetComponent<engine::ParticleSystem>() : nullptr;
    if (system == nullptr)
        return;
    // play takes precedence: clear is read only on the stop path, so with both true the system
    // just plays and keeps its particles.
    if (play.Value()) {
        system->Play();
        return;
    }
    system->Stop();
    if (clear.Value())
        system->Clear();
}

}  // namespace brenloch
