#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"

namespace engine {
class GameObject;
class NavMeshAgent;
}  // namespace engine

namespace brenloch {

// The flight of an item that a creature produces or throws: the item's navigation agent, when it has
// one, is off while it flies and on again once it has landed.
class ItemFlight {
public:
    static constexpr float kFlightSeconds = 0.3f;

    // Switches the item's navigation agent off until a flight lands it; returns the agent (null when
    // the item has none).
    static engine::Ref<engine::NavMeshAgent> StopAgent(engine::GameObject& item);
    // Switches the agent off, moves the item to the landing point in kFlightSeconds at an even pace and
    // switches the agent on again when it arrives.
    static void FlyTo(engine::GameObject& item, const engine::Vector3& landing);
};

}  // namespace brenloch
