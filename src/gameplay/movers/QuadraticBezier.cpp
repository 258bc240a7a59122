/*
 * Evaluates a quadratic curve by nested linear interpolation. The static Evaluate does the maths
 * on plain points; the member versions read the transforms through PositionOf on each call, so the
 * curve follows transforms that move.
 */
#include "src/gameplay/movers/QuadraticBezier.h"

#include <algorithm>

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void QuadraticBezier::Reflect(engine::TypeBuilder<QuadraticBezier>& type) {
    type.Field("start", &QuadraticBezier::start)
        .Field("control", &QuadraticBezier::control)
        .Field("end", &QuadraticBezier::end)
        .Field("drawGizmos", &QuadraticBezier::drawGizmos);
}
ENGINE_REFLECTION(QuadraticBezier);

engine::Vector3 QuadraticBezier::Evaluate(const engine::Vector3& p0, const engine::Vector3& p1,
                                          const engine::Vector3& p2, float t) {
    const float along = std::clamp(t, 0.0f, 1.0f);
    // Interpolates along both legs, then between the two results. With p0 = (0,0,0), p1 = (1,2,0),
    // p2 = (2,0,0) and t = 0.5 the legs give (0.5,1,0) and (1.5,1,0), and the curve point is
    // (1,1,0).
    return engine::Vector3::Lerp(engine::Vector3::Lerp(p0, p1, along), engine::Vector3::Lerp(p1, p2, along),
                                 along);
}

engine::Vector3 QuadraticBezier::PositionOf(const engine::Ref<engine::Transform>& point) {
    return point != nullptr ? point->position() : engine::Vector3{};
}

engine::Vector3 QuadraticBezier::Evaluate(float t) const {
    return Evaluate(PositionOf(start), PositionOf(control), PositionOf(end), t);
}

engine::Vector3 QuadraticBezier::EvaluateToPoint(float t, const engine::Vector3& endPoint) const {
    return Evaluate(PositionOf(start), PositionOf(control), endPoint, t);
}

engine::Vector3 QuadraticBezier::EvaluateFromPoint(const engine::Vector3& startPoint, float t) const {
    return Evaluate(startPoint, PositionOf(control), PositionOf(end), t);
}

void QuadraticBezier::SetPoints(const engine::Vector3& startPoint, const engine::Vector3& controlPoint,
                                const engine::Vector3& endPoint) {
    // All three are tested before the first one moves, so a missing transform cannot leave the
    // curve half moved.
    if (start == nullptr || control == nullptr || end == nullptr)
        return;
    start->SetPosition(startPoint);
    control->SetPosition(controlPoint);
    end->SetPosition(endPoint);
}

}  // namespace brenloch
