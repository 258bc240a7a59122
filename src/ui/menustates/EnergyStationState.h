#pragma once

#include <string_view>

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/states/PlayerBodyState.h"
#include "src/ui/menustates/MenuViewButton.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace brenloch {

class BounceTween;
class TriggerColliderForwarder;

// The energy station, reached from the menu view by the window manager's energy button: it places a
// copy of the station and opens the energy panel; leaving flies the view camera back and shrinks the
// station away. It also keeps the player's energy meter, which drains all the time (except while the
// body is held kinematic for a user interface) and is refilled by items delivered into the station's
// item trigger and paid for from the resource bank.
class EnergyStationState : public PlayerBodyState {
public:
    // The energy panel's key in the panel registry.
    static constexpr std::string_view kEnergyPanelKey = "Energy";
    static constexpr float kMaxEnergy = 100.0f;
    static constexpr float kShrinkSeconds = 0.3f;

    ENGINE_REFLECTED(EnergyStationState);

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    bool CanEnter() override;
    void Tick() override;
    void OnItemEnter(engine::Collider& other);
    void OnItemExit(engine::Collider& other);
    void OnItemUsed();

    float energy() const { return energy_; }
    void SetEnergy(float energy) { energy_ = energy; }
    bool energyClicked() const { return energyButton_.clicked(); }
    const engine::Ref<engine::GameObject>& stationObject() const { return stationObject_; }
    const engine::Ref<BounceTween>& currentItem() const { return currentItem_; }

    engine::Ref<engine::GameObject> stationPrefab;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::Transform> viewCamera;
    engine::Ref<TriggerColliderForwarder> itemTrigger;
    engine::Ref<engine::Transform> deliveryTarget;
    float drainRate = 0.0f;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void PlaceStation();
    void RemoveStation();
    void Deliver(BounceTween& item);

    MenuViewButton energyButton_;
    engine::MulticastEvent<engine::Collider&>::HandlerId enterHandler_ = 0;
    engine::MulticastEvent<engine::Collider&>::HandlerId exitHandler_ = 0;
    engine::ListenerEvent<>::HandlerId usedHandler_ = 0;
    engine::Ref<engine::GameObject> stationObject_;
    engine::Ref<BounceTween> currentItem_;
    float energy_ = kMaxEnergy;
};

}  // namespace brenloch
