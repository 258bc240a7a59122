#pragma once

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Transform.h"

namespace engine {

// A transform's world position, rotation and scale as physics last saw them; compared exactly, so that
// any write to a transform, however small, reaches the simulation.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();

    static WorldPose Of(const Transform& transform) {
        return {transform.position(), RotationOf(transform), ScaleOf(transform)};
    }
    // A root's world values are its local ones. Read as such, they skip composing its world pose, which
    // any write to any transform makes stale: after a step moved the bodies, that would be one matrix
    // per body and collider for each sync.
    static Quaternion RotationOf(const Transform& transform) {
        return transform.IsRoot() ? transform.localRotation() : transform.rotation();
    }
    static Vector3 ScaleOf(const Transform& transform) {
        return transform.IsRoot() ? transform.localScale() : transform.lossyScale();
    }

    bool SamePlacement(const WorldPose& other) const {
        return Same(position, other.position) && rotation.x == other.rotation.x &&
               rotation.y == other.rotation.y && rotation.z == other.rotation.z &&
               rotation.w == other.rotation.w;
    }
    bool SameScale(const WorldPose& other) const { return Same(scale, other.scale); }

private:
    static bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

}  // namespace engine
