/*
 * Runs a chain in which each step starts the next: a player entering the trigger sends the tray
 * out, the end of that move starts a coroutine, the coroutine throws the items and sends the tray
 * back, and the end of the second move hides it. Start reads the tray's resting place once, so the
 * tray must already stand there by then. Disabling the component stops the coroutine at its
 * current wait.
 */
#include "src/gameplay/props/TriggeredProducer.h"

#include "platform/animation/Animator.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/creatures/parts/ItemFlight.h"
#include "src/gameplay/creatures/parts/ScatterPoint.h"
#include "src/gameplay/utilities/data/RandomPick.h"
#include "src/player/body/PlayerCollider.h"

namespace brenloch {

void TriggeredProducer::Reflect(engine::TypeBuilder<TriggeredProducer>& type) {
    type.Field("itemPrefabs", &TriggeredProducer::itemPrefabs)
        .Field("animator", &TriggeredProducer::animator)
        .Field("itemCount", &TriggeredProducer::itemCount)
        .Field("spawnPoint", &TriggeredProducer::spawnPoint)
        .Field("tray", &TriggeredProducer::tray)
        .Field("trayDestination", &TriggeredProducer::trayDestination)
        .Field("scatterRadius", &TriggeredProducer::scatterRadius)
        .Field("scatterCentre", &TriggeredProducer::scatterCentre)
        .Method("Open", &TriggeredProducer::Open)
        .Method("Hide", &TriggeredProducer::Hide)
        .Required({"tray"});
}
ENGINE_REFLECTION(TriggeredProducer);

void TriggeredProducer::Start() {
    if (tray != nullptr)
        trayStart_ = tray->transform().position();
}

void TriggeredProducer::OnDisable() {
    StopAllCoroutines();
}

void TriggeredProducer::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other))
        return;
    Open();
    // Open does not track whether a run is under way; turning the own collider off is what keeps a
    // second entry from starting another.
    if (const engine::Ref<engine::Collider> own = GetComponent<engine::Collider>())
        own->SetEnabled(false);
}

void TriggeredProducer::Open() {
    if (!HasRequiredReference(tray, *this, "tray") ||
        !HasRequiredReference(trayDestination, *this, "tray destination"))
        return;
    // The tray may still be inactive, as Hide leaves it, so it is shown before it moves.
    tray->SetActive(true);
    engine::TransformTweens::Move(tray->transform(), trayDestination->position(), kTraySeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete({*this, [this] { StartCoroutine(Produce()); }});
}

void TriggeredProducer::Hide() {
    if (tray != nullptr)
        tray->SetActive(false);
}

engine::Coroutine TriggeredProducer::Produce() {
    // With itemCount 3 the items come 0, 1 and 2 seconds after the tray arrives and the tray
    // leaves at 3, because the wait also follows the last item. A count of 0 sends the tray
    // straight back.
    for (int i = 0; i < itemCount; ++i) {
        ProduceOne();
        co_await engine::WaitForSeconds{kProduceIntervalSeconds};
    }
    // The tray can be destroyed during the waits, so it is checked again here.
    if (tray == nullptr)
        co_return;
    engine::TransformTweens::Move(tray->transform(), trayStart_, kTraySeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete({*this, [this] { Hide(); }});
}

void TriggeredProducer::ProduceOne() {
    // The trigger is set before the references are checked, so the animation plays even when no
    // item can be made.
    if (animator != nullptr)
        animator->SetTrigger(kProduceTrigger);
    const engine::Ref<engine::GameObject> prefab = RandomPick(itemPrefabs);
    if (!HasRequiredReference(prefab, *this, "item prefabs") ||
        !HasRequiredReference(spawnPoint, *this, "spawn point") ||
        !HasRequiredReference(scatterCentre, *this, "scatter centre"))
        return;
    const engine::Ref<engine::GameObject> item =
        Instantiate(*prefab, spawnPoint->position(), spawnPoint->rotation());
    ItemFlight::FlyTo(*item, ScatterAround(scatterCentre->position(), scatterRadius));
}

}  // namespace brenloch
