/*
 * Sweeps a sphere from an offset origin along a downward direction and keeps the result with the
 * number of the frame that produced it. The query takes its start and direction from the two const
 * helpers, so other callers of those see the same cast. If the object moves later in a frame, the
 * answer is still that of the frame's first query.
 */
#include "src/player/body/GroundCheck.h"

#include "platform/core/loop/Time.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/layers/LayerMaskCodec.h"

namespace brenloch {

bool GroundCheck::IsGrounded() {
    const int frame = engine::Time::frameCount();
    // The stored frame starts at -1, so the first query finds no match and casts.
    if (cachedFrame_ == frame) {
        return cachedAnswer_;
    }
    engine::RaycastHit hit;
    cachedAnswer_ = engine::Physics::SphereCast(CastOrigin(), radius, CastDirection(), hit, distance,
                                                layerMask, triggerHandling);
    cachedFrame_ = frame;
    return cachedAnswer_;
}

engine::Vector3 GroundCheck::CastOrigin() const {
    // The offset is added along world axes and does not turn with the object.
    return transform().position() + offset;
}

engine::Vector3 GroundCheck::CastDirection() const {
    // Any mode other than 1, not just 0, gives world down.
    if (directionMode == kOwnDownMode) {
        return -transform().up();
    }
    return engine::Vector3(0.0f, -1.0f, 0.0f);
}

void GroundCheck::Reflect(engine::TypeBuilder<GroundCheck>& type) {
    type.Field("distance", &GroundCheck::distance)
        .Field("offset", &GroundCheck::offset)
        .Field("radius", &GroundCheck::radius)
        .Field("layerMask", &GroundCheck::layerMask)
        .Field("directionMode", &GroundCheck::directionMode)
        .Property(
            "triggerHandling",
            [](const GroundCheck& check) { return static_cast<int>(check.triggerHandling); },
            [](GroundCheck& check, int value) {
                check.triggerHandling = static_cast<engine::QueryTriggerInteraction>(value);
            })
        .Method("IsGrounded", &GroundCheck::IsGrounded);
}
ENGINE_REFLECTION(GroundCheck);

}  // namespace brenloch
