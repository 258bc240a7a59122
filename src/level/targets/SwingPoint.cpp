/*
 * Keeps one shared list of the swing points that are enabled now and turns a point's visual.
 * Enabling appends and disabling removes, so a point that is disabled and enabled again moves to
 * the end of the list.
 */
#include "src/level/targets/SwingPoint.h"

#include <algorithm>

#include "platform/core/loop/ClearedOnReset.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"

namespace brenloch {
namespace {

std::vector<engine::Ref<SwingPoint>>& EnabledPoints() {
    static engine::ClearedOnReset<std::vector<engine::Ref<SwingPoint>>> points;
    return *points;
}

}  // namespace

const std::vector<engine::Ref<SwingPoint>>& SwingPoint::All() {
    return EnabledPoints();
}

void SwingPoint::Awake() {
    collider_ = GetComponent<engine::Collider>();
    if (collider_ == nullptr)
        collider_ = GetComponentInChildren<engine::Collider>(true);
}

void SwingPoint::OnEnable() {
    EnabledPoints().push_back(engine::Ref<SwingPoint>(this));
}

void SwingPoint::OnDisable() {
    auto& points = EnabledPoints();
    // std::remove moves the kept points forward in their old order and erase cuts off the tail; a
    // point that is not listed changes nothing.
    points.erase(std::remove(points.begin(), points.end(), engine::Ref<SwingPoint>(this)), points.end());
}

void SwingPoint::Spin(float speed) {
    // Scaling by frame time keeps the rate the same at any frame rate: speed 30 and a 0.02 s frame
    // turn it 0.6 degrees.
    if (visual != nullptr)
        visual->Rotate(engine::Vector3(0.0f, speed * engine::Time::deltaTime(), 0.0f), engine::Space::Self);
}

void SwingPoint::Reflect(engine::TypeBuilder<SwingPoint>& type) {
    type.Field("visual", &SwingPoint::visual)
        .Field("attachPoint", &SwingPoint::attachPoint)
        .Property("collider", &SwingPoint::collider, &SwingPoint::SetCollider);
}
ENGINE_REFLECTION(SwingPoint);

}  // namespace brenloch
