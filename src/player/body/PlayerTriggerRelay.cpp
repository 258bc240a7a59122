/*
 * Turns one trigger contact into up to two independent effects: a call to a touch receiver on the
 * touched object, and a water height stored here with a flag raised on the body. An object that
 * has both a receiver and a water marker causes both, the receiver first.
 */
#include "src/player/body/PlayerTriggerRelay.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "src/level/markers/ITouchReceiver.h"
#include "src/level/markers/WaterSurfaceMarker.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {
namespace {

ITouchReceiver* FindTouchReceiver(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        // Only the first receiver in component order is returned; further ones on the same object
        // are not told.
        if (auto* receiver = dynamic_cast<ITouchReceiver*>(component.get())) {
            return receiver;
        }
    }
    return nullptr;
}

}  // namespace

void PlayerTriggerRelay::OnTriggerEnter(engine::Collider& other) {
    // The engine sends trigger messages to a disabled behaviour too; switched off, the relay is deaf.
    if (!enabled()) {
        return;
    }
    engine::GameObject& touched = other.gameObject();
    if (ITouchReceiver* receiver = FindTouchReceiver(touched)) {
        receiver->OnTouched(gameObject());
    }
    const auto marker = touched.GetComponent<WaterSurfaceMarker>();
    if (marker != nullptr && trackWater) {
        // The height is stored before the flag is raised, so code reacting to the flag finds the
        // height of this surface.
        waterHeight_ = marker->surfaceHeight();
        body->SetWaterEntered(true);
    }
}

void PlayerTriggerRelay::Reflect(engine::TypeBuilder<PlayerTriggerRelay>& type) {
    type.Field("body", &PlayerTriggerRelay::body)
        .Field("trackWater", &PlayerTriggerRelay::trackWater)
        .Method("TrackWater", &PlayerTriggerRelay::TrackWater);
}
ENGINE_REFLECTION(PlayerTriggerRelay);

}  // namespace brenloch
