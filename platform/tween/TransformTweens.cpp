/*
 * Builds tweens for a transform's position, rotation and scale. Each property is described by a
 * pair of plain read and write functions, and the public functions pair one of these with an end
 * value and pass it to TargetTween, which creates and registers the tween. Most use the plain
 * value tween; Euler rotations, jumps and paths use derived classes that adjust the end, add
 * height or follow a curve. Single-axis versions wrap the whole-vector pair.
 */
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math/Mathf.h"
#include "platform/core/object/Transform.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/TargetBinding.h"
#include "platform/tween/TargetTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenValueTraits.h"
#include "platform/tween/ValueTween.h"

namespace engine {

namespace {

template <class T>
using Access = TargetTween<Transform>::Access<T>;
using VectorTween = TargetTween<Transform>::Core<Vector3>;

template <class T>
Tween Make(Transform& transform, Access<T> access, const T& end, float duration) {
    return TargetTween<Transform>::Make(transform, access, end, duration);
}

// Euler angles that take each axis the short way from the start angles to the end angles.
class EulerTween : public VectorTween {
public:
    using VectorTween::VectorTween;

protected:
    // The end is rewritten at startup because the short way depends on the angles the transform
    // has then, not on those at creation. Going from 350 to 10, the difference is 20, so the end
    // becomes 370 and the angle turns 20 degrees forwards instead of 340 back.
    void Startup() override {
        VectorTween::Startup();
        // A relative end is an amount to turn, so it is left alone; taking the short way would
        // reduce a full turn of 360 to nothing. For the same reason an absolute end of 360 from a
        // start of 0 does not turn at all.
        if (!relative()) {
            const Vector3& from = startValue();
            const Vector3& to = endValue();
            SetEnd({from.x + Mathf::DeltaAngle(from.x, to.x), from.y + Mathf::DeltaAngle(from.y, to.y),
                    from.z + Mathf::DeltaAngle(from.z, to.z)});
        }
    }
};

// A straight move plus numJumps parabolic hops of the given height.
class JumpTween : public VectorTween {
public:
    // At least one hop is made, so a count of zero or less acts as 1.
    JumpTween(TargetBinding<Transform, Vector3> binding, const Vector3& end, float duration, float power,
              int numJumps)
        : VectorTween(std::move(binding), end, duration), power_(power), numJumps_(std::max(numJumps, 1)) {}

protected:
    void Render(float eased, int loop) override {
        const float factor = LoopFactor(eased, loop);
        // The hop count uses a clamped factor while the straight move below uses the raw one, so
        // an ease that overshoots carries the object past its end without starting another hop.
        float hops = Mathf::Clamp(factor, 0.0f, 1.0f) * static_cast<float>(numJumps_);
        float within = hops - std::floor(hops);
        // The product within * (1 - within) peaks at a quarter, so the 4 makes power the exact
        // height of a hop. With power 2 and two jumps, factor 0.25 gives hops 0.5 and height 2;
        // factor 0.5 gives hops 1, within 0 and height 0, a landing between the hops. Factor 1
        // also gives within 0, so the jump finishes on the end value.
        float height = power_ * 4.0f * within * (1.0f - within);
        Write(TweenValueTraits<Vector3>::Interpolate(startValue(), endValue(), factor) +
              Vector3::up() * height);
    }

private:
    float power_;
    int numJumps_;
};

// Walks a Catmull-Rom curve from the start value through the waypoints by distance, so the eased factor
// is the fraction of the curve's length covered.
class PathTween : public VectorTween {
public:
    // The waypoints are only stored here; the curve has to wait for Startup, since its first point
    // is the start value.
    PathTween(TargetBinding<Transform, Vector3> binding, const Vector3& end, float duration,
              std::vector<Vector3> waypoints, int resolution)
        : VectorTween(std::move(binding), end, duration),
          waypoints_(std::move(waypoints)),
          resolution_(resolution) {}

protected:
    void Startup() override {
        VectorTween::Startup();
        // The start value leads the list, so the curve begins where the object is and callers
        // leave that point out of their waypoints.
        std::vector<Vector3> points{startValue()};
        // Relative waypoints are all measured from the start, not from the one before: from (1, 0,
        // 0), the waypoints (2, 0, 0) and (4, 0, 0) become (3, 0, 0) and (5, 0, 0).
        for (const Vector3& waypoint : waypoints_)
            points.push_back(relative() ? startValue() + waypoint : waypoint);
        path_ = CatmullRomPath(points, resolution_);
    }

    // The position comes from the sampled curve alone; startValue() and endValue() are not blended
    // here. PointAt clamps the distance, so an overshooting ease rests at an end of the curve
    // instead of leaving it.
    void Render(float factor, int loop) override { Write(path_.PointAtFraction(LoopFactor(factor, loop))); }

private:
    std::vector<Vector3> waypoints_;
    int resolution_;
    CatmullRomPath path_;
};

Tween MakePath(Transform& transform, Access<Vector3> access, std::vector<Vector3> waypoints, float duration,
               int resolution) {
    // An empty list has no back(), so the current value stands in as the end. The end is a copy,
    // taken before the waypoints are moved away below.
    const Vector3 end = waypoints.empty() ? access.read(transform) : waypoints.back();
    return TargetTween<Transform>::Make<Vector3, PathTween>(transform, access, end, duration,
                                                            std::move(waypoints), resolution);
}

Tween MakeJump(Transform& transform, Access<Vector3> access, const Vector3& end, float power, int numJumps,
               float duration) {
    // The duration moves ahead of power and numJumps, because Make passes its extra arguments to
    // the constructor after the duration.
    return TargetTween<Transform>::Make<Vector3, JumpTween>(transform, access, end, duration, power,
                                                            numJumps);
}

Tween MakeEuler(Transform& transform, Access<Vector3> access, const Vector3& end, float duration) {
    return TargetTween<Transform>::Make<Vector3, EulerTween>(transform, access, end, duration);
}

template <int Axis>
float AxisValue(const Vector3& v) {
    return v[Axis];
}

// Takes the vector by value, so one component changes in a copy and the other two are returned as
// they came.
template <int Axis>
Vector3 WithAxisValue(Vector3 v, float value) {
    v[Axis] = value;
    return v;
}

// These lambdas capture nothing, which lets them convert to the plain function pointers Access
// holds. The constants live as long as the program, so they can also serve as template arguments
// to AxisOf.
const Access<Vector3> worldPosition{[](const Transform& t) { return t.position(); },
                                    [](Transform& t, const Vector3& v) { t.SetPosition(v); }};
const Access<Vector3> localPosition{[](const Transform& t) { return t.localPosition(); },
                                    [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }};
const Access<Vector3> localScale{[](const Transform& t) { return t.localScale(); },
                                 [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }};
const Access<Vector3> worldEuler{[](const Transform& t) { return t.eulerAngles(); },
                                 [](Transform& t, const Vector3& v) { t.SetEulerAngles(v); }};
const Access<Vector3> localEuler{[](const Transform& t) { return t.localEulerAngles(); },
                                 [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }};
const Access<Quaternion> worldRotation{[](const Transform& t) { return t.rotation(); },
                                       [](Transform& t, const Quaternion& q) { t.SetRotation(q); }};
const Access<Quaternion> localRotation{[](const Transform& t) { return t.localRotation(); },
                                       [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); }};

// One axis of a vector property; the other axes stay free for other code and tweens.
template <int Axis, const Access<Vector3>& Whole>
Access<float> AxisOf() {
    // Whole is a template argument because a function pointer cannot carry captured data. Each
    // write reads the vector afresh and replaces one component, so a MoveX and a MoveY can run
    // together: each keeps the value the other has just written.
    return {
        [](const Transform& t) { return AxisValue<Axis>(Whole.read(t)); },
        [](Transform& t, const float& value) { Whole.write(t, WithAxisValue<Axis>(Whole.read(t), value)); }};
}

}  // namespace

Tween TransformTweens::Move(Transform& transform, const Vector3& end, float duration) {
    return Make(transform, worldPosition, end, duration);
}

Tween TransformTweens::MoveX(Transform& transform, float end, float duration) {
    return Make(transform, AxisOf<0, worldPosition>(), end, duration);
}

Tween TransformTweens::MoveY(Transform& transform, float end, float duration) {
    return Make(transform, AxisOf<1, worldPosition>(), end, duration);
}

Tween TransformTweens::MoveZ(Transform& transform, float end, float duration) {
    return Make(transform, AxisOf<2, worldPosition>(), end, duration);
}

Tween TransformTweens::LocalMove(Transform& transform, const Vector3& end, float duration) {
    return Make(transform, localPosition, end, duration);
}

Tween TransformTweens::LocalMoveX(Transform& transform, float end, float duration) {
    return Make(transform, AxisOf<0, localPosition>(), end, duration);
}

Tween TransformTweens::LocalMoveY(Transform& transform, float end, float duration) {
    return Make(transform, AxisOf<1, localPosition>(), end, duration);
}

Tween TransformTweens::LocalMoveZ(Transform& transform, float end, float duration) {
    return Make(transform, AxisOf<2, localPosition>(), end, duration);
}

Tween TransformTweens::Rotate(Transform& transform, const Vector3& endEulerAngles, float duration) {
    return MakeEuler(transform, worldEuler, endEulerAngles, duration);
}

Tween TransformTweens::LocalRotate(Transform& transform, const Vector3& endEulerAngles, float duration) {
    return MakeEuler(transform, localEuler, endEulerAngles, duration);
}

// Interpolates the rotation as a quaternion, without the per-axis angle adjustment that Rotate
// gets from EulerTween.
Tween TransformTweens::RotateQuaternion(Transform& transform, const Quaternion& end, float duration) {
    return Make(transform, worldRotation, end, duration);
}

Tween TransformTweens::LocalRotateQuaternion(Transform& transform, const Quaternion& end, float duration) {
    return Make(transform, localRotation, end, duration);
}

Tween TransformTweens::LookAt(Transform& transform, const Vector3& towards, float duration,
                              const Vector3& up) {
    // The direction is worked out once, at the call. If the transform moves before or during the
    // tween, the end rotation still belongs to the position it had here.
    Vector3 direction = towards - transform.position();
    Quaternion end =
        direction.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(direction, up) : transform.rotation();
    return RotateQuaternion(transform, end, duration);
}

Tween TransformTweens::Jump(Transform& transform, const Vector3& end, float power, int numJumps,
                            float duration) {
    return MakeJump(transform, worldPosition, end, power, numJumps, duration);
}

Tween TransformTweens::LocalJump(Transform& transform, const Vector3& end, float power, int numJumps,
                                 float duration) {
    return MakeJump(transform, localPosition, end, power, numJumps, duration);
}

Tween TransformTweens::Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                            int resolution) {
    return MakePath(transform, worldPosition, std::move(waypoints), duration, resolution);
}

Tween TransformTweens::LocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                                 int resolution) {
    return MakePath(transform, localPosition, std::move(waypoints), duration, resolution);
}

Tween TransformTweens::Scale(Transform& transform, const Vector3& end, float duration) {
    return Make(transform, localScale, end, duration);
}

Tween TransformTweens::Scale(Transform& transform, float end, float duration) {
    // Builds a vector with the same value on each axis and uses the overload above, so an uneven
    // scale ends up uniform.
    return Scale(transform, Vector3(end, end, end), duration);
}

Tween TransformTweens::ScaleX(Transform& transform, float end, float duration) {
    return Make(transform, AxisOf<0, localScale>(), end, duration);
}

Tween TransformTweens::ScaleY(Transform& transform, float end, float duration) {
    return Make(transform, AxisOf<1, localScale>(), end, duration);
}

Tween TransformTweens::ScaleZ(Transform& transform, float end, float duration) {
    return Make(transform, AxisOf<2, localScale>(), end, duration);
}

// The transform's address is the key, the same one TargetTween::Make sets as the target. Moves,
// rotations and scales made here share it, so the call does not single out one property.
int TransformTweens::Kill(Transform& transform, bool complete) {
    return TweenManager::Main().Kill(&transform, complete);
}

}  // namespace engine
