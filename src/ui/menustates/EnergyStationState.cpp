/*
 * Runs an energy meter next to a menu state that shows a station. Update drains the meter, reports
 * it to the window manager and marks the body exhausted at zero, whether or not the station is on
 * show. Entering places the station and opens its panel, and exiting removes it. Refills take a
 * separate path: the trigger notes a pressed item as the current one, the release of that item
 * calls OnItemUsed, and a sufficient bank balance leads to Deliver. The handler ids taken along
 * the way are kept so that OnDestroy can undo each subscription.
 */
#include "src/ui/menustates/EnergyStationState.h"

#include <algorithm>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/level/switches/TriggerColliderForwarder.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/ride/BounceTween.h"
#include "src/ui/menustates/MenuViewSteps.h"
#include "src/ui/panels/PanelRegistry.h"

namespace brenloch {

void EnergyStationState::Start() {
    PlayerBodyState::Start();
    // The meter starts full, so a value given through SetEnergy before Start is overwritten.
    energy_ = kMaxEnergy;
    if (itemTrigger != nullptr) {
        enterHandler_ =
            itemTrigger->Entered.Add(*this, [this](engine::Collider& other) { OnItemEnter(other); });
        exitHandler_ = itemTrigger->Exited.Add(*this, [this](engine::Collider& other) { OnItemExit(other); });
    }
    energyButton_.Bind(*this, &WindowManager::energyButton);
}

void EnergyStationState::OnDestroy() {
    PlayerBodyState::OnDestroy();
    if (itemTrigger != nullptr) {
        itemTrigger->Entered.Remove(enterHandler_);
        itemTrigger->Exited.Remove(exitHandler_);
    }
    energyButton_.Unbind();
    // The item is a separate object that can outlive this state, so its release listener has to be
    // taken off here as well.
    if (currentItem_ != nullptr)
        currentItem_->releasedEvent.RemoveListener(usedHandler_);
    StopAllCoroutines();
}

void EnergyStationState::Update() {
    if (playerBody == nullptr)
        return;
    // The meter drains only out of UI mode, but a delivery's refill is clamped to the range in any mode.
    const float drain = playerBody->kinematicHold() ? 0.0f : engine::Time::deltaTime() * drainRate;
    // Example: with a drain rate of 2 and a frame of 0.5 s the drain is 1, so 100 becomes 99 and
    // the progress shown is 0.99. After a refill of 30 on 90 the meter holds 120 until this clamp
    // brings it back to 100.
    energy_ = std::clamp(energy_ - drain, 0.0f, kMaxEnergy);
    if (const engine::Ref<WindowManager> windows = WindowManager::Instance())
        windows->SetProgress(energy_ / kMaxEnergy);
    // The second test keeps SetExhausted from being called again on each frame the meter stays at
    // zero.
    if (energy_ <= 0.0f && !playerBody->exhausted())
        playerBody->SetExhausted(true);
}

bool EnergyStationState::CanEnter() {
    // The click flag is raised by the bound button's listener; a click on a locked station does
    // not enter.
    return energyButton_.clicked() && unlocked();
}

void EnergyStationState::OnEnter() {
    if (playerBody != nullptr)
        playerBody->CloseMenuWindow();
    PlaceStation();
    // The panel is opened even if PlaceStation gave up for want of a prefab or spawn point.
    if (const engine::Ref<PanelRegistry> panels = PanelRegistry::Instance())
        panels->Open(std::string(kEnergyPanelKey));
    else
        engine::Debug::LogError("EnergyStationState finds no panel registry for the energy panel", this);
}

void EnergyStationState::PlaceStation() {
    if (stationPrefab == nullptr || spawnPoint == nullptr) {
        engine::Debug::LogError("EnergyStationState needs its station prefab and spawn point", this);
        return;
    }
    stationObject_ =
        engine::Object::Instantiate(*stationPrefab, spawnPoint->position(), spawnPoint->rotation());
}

void EnergyStationState::Tick() {
    if (MenuViewSteps::LeaveRequested(*input_))
        Deactivate();
}

void EnergyStationState::OnExit() {
    MenuViewSteps::LeaveFollowOnView(viewCamera, playerBody);
    RemoveStation();
}

void EnergyStationState::RemoveStation() {
    if (stationObject_ == nullptr)
        return;
    // The local Ref carries the station through the shrink while the member is cleared at once. A
    // station placed during those 0.3 seconds is therefore not the one destroyed, and a second
    // call finds nothing to remove.
    const engine::Ref<engine::GameObject> station = stationObject_;
    stationObject_ = nullptr;
    engine::TransformTweens::Scale(station->transform(), 0.0f, kShrinkSeconds)
        .OnComplete({*this, [station] {
                         if (station != nullptr)
                             engine::Object::Destroy(station);
                     }});
}

void EnergyStationState::OnItemEnter(engine::Collider& other) {
    const engine::Ref<BounceTween> item = other.GetComponent<BounceTween>();
    if (item == nullptr || !item->pressed())
        return;
    // Only one item at a time may hold the release listener. Dropping the old one first also keeps
    // an item that enters twice from being delivered twice on one release.
    if (currentItem_ != nullptr)
        currentItem_->releasedEvent.RemoveListener(usedHandler_);
    relay_->SetFlagB(true);
    currentItem_ = item;
    usedHandler_ = item->releasedEvent.AddListener(*this, [self = engine::Ref<EnergyStationState>(this)] {
        if (self != nullptr)
            self->OnItemUsed();
    });
}

void EnergyStationState::OnItemExit(engine::Collider& other) {
    const engine::Ref<BounceTween> item = other.GetComponent<BounceTween>();
    if (item == nullptr)
        return;
    relay_->SetFlagB(false);
    // Another item leaving the trigger must not cancel the current one, whose listener stays in
    // place.
    if (item == currentItem_) {
        item->releasedEvent.RemoveListener(usedHandler_);
        currentItem_ = nullptr;
    }
}

void EnergyStationState::OnItemUsed() {
    if (currentItem_ == nullptr)
        return;
    const engine::Ref<ResourceBank> bank = ResourceBank::Instance();
    // A balance equal to the cost is enough: at a cost of 5, an amount of 5 pays and 4 is refused.
    // A refused item stays current, so a later release tries again.
    if (bank == nullptr || bank->GetAmount(currentItem_->nameText) < static_cast<float>(currentItem_->cost))
        return;
    Deliver(*currentItem_);
    bank->Add(currentItem_->nameText, -static_cast<float>(currentItem_->cost));
}

void EnergyStationState::Deliver(BounceTween& item) {
    item.hold = true;
    // The sum may pass the maximum here; the next Update that finds a body clamps it.
    energy_ += item.refillAmount;
    if (playerBody != nullptr)
        playerBody->SetExhausted(false);
    if (deliveryTarget != nullptr)
        engine::TransformTweens::Move(item.transform(), deliveryTarget->position(), kShrinkSeconds);
    // The item may be destroyed during the tween, so the callback holds a Ref and tests it before
    // making the item appear again.
    const engine::Ref<BounceTween> delivered(&item);
    engine::TransformTweens::Scale(item.transform(), 0.0f, kShrinkSeconds)
        .OnComplete({*this, [delivered] {
                         if (delivered != nullptr)
                             delivered->Appear();
                     }});
}

void EnergyStationState::Reflect(engine::TypeBuilder<EnergyStationState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("stationPrefab", &EnergyStationState::stationPrefab)
        .Field("spawnPoint", &EnergyStationState::spawnPoint)
        .Field("viewCamera", &EnergyStationState::viewCamera)
        .Field("itemTrigger", &EnergyStationState::itemTrigger)
        .Field("deliveryTarget", &EnergyStationState::deliveryTarget)
        .Field("drainRate", &EnergyStationState::drainRate)
        .Method("OnItemUsed", &EnergyStationState::OnItemUsed);
}
ENGINE_REFLECTION(EnergyStationState);

}  // namespace brenloch
