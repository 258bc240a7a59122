#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Transform;
}

namespace brenloch {

// A quadratic Bezier curve through three transforms: it starts at start, bends toward control and ends
// at end. Every evaluation clamps t to 0..1; a missing transform reads as the origin.
class QuadraticBezier : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(QuadraticBezier);

    static engine::Vector3 Evaluate(const engine::Vector3& p0, const engine::Vector3& p1,
                                    const engine::Vector3& p2, float t);
    engine::Vector3 Evaluate(float t) const;
    // The curve with `endPoint` in place of the end transform.
    engine::Vector3 EvaluateToPoint(float t, const engine::Vector3& endPoint) const;
    // The curve with `startPoint` in place of the start transform.
    engine::Vector3 EvaluateFromPoint(const engine::Vector3& startPoint, float t) const;
    // Moves the three transforms; nothing unless all three are set.
    void SetPoints(const engine::Vector3& startPoint, const engine::Vector3& controlPoint,
                   const engine::Vector3& endPoint);

    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> control;
    engine::Ref<engine::Transform> end;
    bool drawGizmos = true;

private:
    static engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& point);
};

}  // namespace brenloch
