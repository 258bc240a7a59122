#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/physics/queries/QueryTriggerInteraction.h"

namespace brenloch {

// Whether its object stands on something: one sphere cast, answered from a cache for the rest of the
// frame, since many abilities and the animator relay ask every frame.
class GroundCheck : public engine::MonoBehaviour {
public:
    // The direction mode that casts along the object's own down instead of world down.
    static constexpr int kOwnDownMode = 1;

    ENGINE_REFLECTED(GroundCheck);

    bool IsGrounded();
    // Where the cast starts and where it points.
    engine::Vector3 CastOrigin() const;
    engine::Vector3 CastDirection() const;

    float distance = 0.0f;
    engine::Vector3 offset;
    float radius = 0.0f;
    engine::LayerMask layerMask = ~0;
    int directionMode = 0;
    engine::QueryTriggerInteraction triggerHandling = engine::QueryTriggerInteraction::UseGlobal;

private:
    int cachedFrame_ = -1;
    bool cachedAnswer_ = false;
};

}  // namespace brenloch
