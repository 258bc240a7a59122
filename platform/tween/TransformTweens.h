#pragma once

#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace engine {

class Transform;

// Tweens of a transform's position, rotation and scale. Each tween has the transform as its target
// (for TweenManager::Kill and the like) and ends silently when the transform is destroyed. End
// values are fixed when the tween is made; start values are read when its delay is over.
class TransformTweens {
public:
    static Tween Move(Transform& transform, const Vector3& end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    static Tween MoveZ(Transform& transform, float end, float duration);
    static Tween LocalMove(Transform& transform, const Vector3& end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    static Tween LocalMoveZ(Transform& transform, float end, float duration);

    // To Euler angles in degrees, each axis the short way round (relative: by the angles given).
    static Tween Rotate(Transform& transform, const Vector3& endEulerAngles, float duration);
    static Tween LocalRotate(Transform& transform, const Vector3& endEulerAngles, float duration);
    static Tween RotateQuaternion(Transform& transform, const Quaternion& end, float duration);
    static Tween LocalRotateQuaternion(Transform& transform, const Quaternion& end, float duration);
    // Turns to face the point (as seen from where the transform is now).
    static Tween LookAt(Transform& transform, const Vector3& towards, float duration,
                        const Vector3& up = Vector3::up());

    // Moves to end in numJumps hops that rise power units above the straight path.
    static Tween Jump(Transform& transform, const Vector3& end, float power, int numJumps, float duration);
    static Tween LocalJump(Transform& transform, const Vector3& end, float power, int numJumps,
                           float duration);

    // Moves along a Catmull-Rom curve from where the transform is when the tween starts through the
    // waypoints, `resolution` samples per segment, at constant speed under the ease.
    static Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                      int resolution = 10);
    static Tween LocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                           int resolution = 10);

    static Tween Scale(Transform& transform, const Vector3& end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);
    static Tween ScaleX(Transform& transform, float end, float duration);
    static Tween ScaleY(Transform& transform, float end, float duration);
    static Tween ScaleZ(Transform& transform, float end, float duration);

    // Kills the transform's tweens; returns how many.
    static int Kill(Transform& transform, bool complete = false);
};

}  // namespace engine
