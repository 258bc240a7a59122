/*
 * Runs a single action from the button press to the end of its animation while the stick keeps
 * moving the player. CanEnter reads the press, OnEnter shows the objects and spawns the effect
 * copy, and Tick renews the move request. The relay event subscribed in Start calls Deactivate,
 * and OnExit lets the effect go and hides the objects. Update is separate from this sequence and
 * matches the HUD button to the unlocked state.
 */
#include "src/player/states/actions/EffectActionState.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/particles/ParticleSystem.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/input/InputReader.h"

namespace brenloch {

void EffectActionState::Start() {
    PlayerBodyState::Start();
    // Subscribed once here and not on each entry, so repeated actions do not pile up handlers.
    SubscribeToAnimationEvent(kActionEndEvent, {*this, [this] { Deactivate(); }});
    hudObject_ = HubButtonObject(&SceneReferences::button2);
}

void EffectActionState::Update() {
    if (hudObject_ != nullptr && hudObject_->activeSelf() != unlocked())
        hudObject_->SetActive(unlocked());
}

bool EffectActionState::CanEnter() {
    return input_->WasEffectActionPressed() && unlocked();
}

void EffectActionState::OnEnter() {
    // SpawnEffect can return without setting this. Were the old value kept, OnExit would then
    // handle the previous action's effect a second time.
    spawnedEffect_ = nullptr;
    ShowObjects(true);
    // Four shown objects give index 3, which picks effectTemplates[3]. An empty list gives 0,
    // because size() - 1 would wrap round to a huge unsigned number.
    const std::size_t last = shownObjects.empty() ? 0 : shownObjects.size() - 1;
    if (actionParticles != nullptr)
        actionParticles->Play();
    relay_->PlayStateC();
    SpawnEffect(last);
    PlayPlayerSound(actionSound);
}

void EffectActionState::SpawnEffect(std::size_t templateIndex) {
    // A missing template costs only the effect: the action goes on, and OnExit finds
    // spawnedEffect_ null and skips its release.
    if (templateIndex >= effectTemplates.size() || effectTemplates[templateIndex] == nullptr) {
        engine::Debug::LogError("Effect action has no effect template " + std::to_string(templateIndex) +
                                    "; no effect is spawned",
                                this);
        return;
    }
    const engine::Transform& placed = effectTemplates[templateIndex]->transform();
    const engine::Ref<engine::GameObject> copy = engine::Object::Instantiate(
        effectTemplates[templateIndex]->gameObject(), placed.position(), placed.rotation(), placed.parent());
    // The template may be kept inactive in the scene; the copy is switched on either way.
    copy->SetActive(true);
    spawnedEffect_ = copy->GetComponent<engine::ParticleSystem>();
}

void EffectActionState::Tick() {
    RequestStickMove(moveSpeed, turnTime);
}

void EffectActionState::OnExit() {
    if (spawnedEffect_ != nullptr) {
        // Detached before ShowObjects(false), so an effect whose parent is among the shown objects
        // is not hidden along with it.
        spawnedEffect_->transform().SetParent(nullptr, true);
        spawnedEffect_->Stop();
        engine::Object::Destroy(&spawnedEffect_->gameObject(), kEffectLifetime);
    }
    ShowObjects(false);
}

void EffectActionState::ShowObjects(bool shown) {
    for (const engine::Ref<engine::GameObject>& object : shownObjects) {
        if (object != nullptr)
            object->SetActive(shown);
    }
}

void EffectActionState::Reflect(engine::TypeBuilder<EffectActionState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("moveSpeed", &EffectActionState::moveSpeed)
        .Field("turnTime", &EffectActionState::turnTime)
        .Field("shownObjects", &EffectActionState::shownObjects)
        .Field("effectTemplates", &EffectActionState::effectTemplates)
        .Field("actionParticles", &EffectActionState::actionParticles)
        .Field("actionSound", &EffectActionState::actionSound);
}
ENGINE_REFLECTION(EffectActionState);

}  // namespace brenloch
