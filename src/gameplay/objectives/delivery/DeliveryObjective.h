#pragma once

#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/Objective.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace brenloch {

// A scripted delivery that starts some time after the objective begins: a carrier appears, flies to the
// item, picks it up, carries it along the waypoints and disappears. The objective never completes by
// itself; the delivery runs even when the objective has finished before it starts.
class DeliveryObjective : public Objective {
public:
    ENGINE_REFLECTED(DeliveryObjective);

    static constexpr float kAppearDelaySeconds = 20.0f;
    static constexpr float kApproachSeconds = 1.0f;
    static constexpr float kCarrySeconds = 5.0f;
    static constexpr int kPathResolution = 2;

    void Begin() override;

    // Shows the carrier at the start point and the item in place of its source, then flies to the item.
    void Appear();
    // Takes the item along the waypoints.
    void Pick();
    // Hides the carrier.
    void Leave();

    engine::Ref<engine::Transform> carrier;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Component> itemSource;
    engine::Ref<engine::GameObject> carriedItem;
    std::vector<engine::Ref<engine::Transform>> waypoints;

private:
    std::vector<engine::Vector3> WaypointPositions() const;
};

}  // namespace brenloch
