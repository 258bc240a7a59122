/*
 * Steers an indicator along a walkable route instead of straight at the target. At intervals
 * Update has a raw aim point recomputed from a navigation mesh path, and on each call it moves the
 * exposed guide point part of the way toward that aim point. OnEnable and OnDisable announce the
 * target through one static event, which is how listeners learn what to draw. Start turns the area
 * name into the mask used for path queries and snapping. The path-thinning helpers are static and
 * work on the points passed in, not on the target's own path.
 */
#include "src/gameplay/indicators/IndicatorTarget.h"

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/nav/NavMesh.h"
#include "src/gameplay/indicators/IndicatorWidget.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

engine::MulticastEvent<engine::Ref<IndicatorTarget>, bool>& IndicatorTarget::TargetChanged() {
    // One event serves all targets. As a function-local static it is built on the first call, so
    // subscribers and targets may reach it in either order.
    static engine::MulticastEvent<engine::Ref<IndicatorTarget>, bool> changed;
    return changed;
}

void IndicatorTarget::Start() {
    const int area = engine::NavMesh::GetAreaFromName(areaName_);
    if (area < 0) {
        // Shifting by the unknown index -1 has no meaning; the target paths over every area instead.
        engine::Debug::LogError(
            "IndicatorTarget: unknown navigation area '" + areaName_ + "', using all areas", this);
        areaMask_ = engine::NavMesh::AllAreas;
        return;
    }
    // A mask holds one bit per area, so area index 3 gives 8.
    areaMask_ = 1 << area;
}

void IndicatorTarget::OnEnable() {
    TargetChanged().Invoke(engine::Ref<IndicatorTarget>(*this), true);
}

void IndicatorTarget::OnDisable() {
    TargetChanged().Invoke(engine::Ref<IndicatorTarget>(*this), false);
}

void IndicatorTarget::Update() {
    if (engine::Time::time() >= nextUpdateTime_) {
        // The next time counts from now, not from the missed due time, so a long frame costs one
        // path query rather than a burst.
        nextUpdateTime_ = engine::Time::time() + updateInterval_;
        UpdateRawGuidePoint();
    }
    // Covers a fraction of the remaining gap: a 0.02 s frame gives 0.02 * 10 = 0.2, a fifth of it.
    // The clamp stops frames longer than 0.1 s from overshooting.
    guidePoint_ +=
        (rawGuidePoint_ - guidePoint_) * engine::Mathf::Clamp01(engine::Time::deltaTime() * kGuideFollowRate);
}

void IndicatorTarget::UpdateRawGuidePoint() {
    // The transform is looked up once a player body exists and then kept. Until then the raw point
    // stays as it was and the next interval tries again.
    if (player_ == nullptr) {
        const engine::Ref<PlayerBody> body = PlayerBody::Instance();
        if (body == nullptr)
            return;
        player_ = engine::Ref<engine::Transform>(body->transform());
    }
    const engine::Vector3 start = SnapToNavMesh(player_->position());
    const engine::Vector3 end = SnapToNavMesh(transform().position());
    if (engine::NavMesh::CalculatePath(start, end, areaMask_, path_) && path_.corners().size() > 1) {
        for (const engine::Vector3& corner : path_.corners()) {
            // Distance is a straight line from the snapped start, not length along the path. With
            // corners 0, 8, 19 and 31 units away, the one at 31 is taken.
            if (engine::Vector3::Distance(corner, start) > kGuideCornerDistance) {
                rawGuidePoint_ = corner + engine::Vector3(0.0f, kGuideHeight, 0.0f);
                return;
            }
        }
    }
    // Reached when there is no usable path or when all corners lie within 20 units: the aim is
    // then the target itself, without the added height.
    rawGuidePoint_ = transform().position();
}

float IndicatorTarget::GetDistance(const engine::Vector3& point) const {
    return engine::Vector3::Distance(transform().position(), point);
}

engine::Vector3 IndicatorTarget::SnapToNavMesh(const engine::Vector3& point) const {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(point, hit, kSnapDistance, areaMask_) ? hit.position : point;
}

bool IndicatorTarget::HasClearLine(const engine::Vector3& from, const engine::Vector3& to) {
    engine::NavMeshHit hit;
    return !engine::NavMesh::Raycast(from, to, hit, engine::NavMesh::AllAreas);
}

// Greedy shortcutting: from each kept corner it scans back from the end for the farthest one in
// clear line. If corner 0 sees 2 but not 3 or 4, and 2 sees 4, the result is 0, 2, 4. The adjacent
// corner is the untested fallback, so the loop always advances and the last corner is always kept.
std::vector<engine::Vector3> IndicatorTarget::SimplifyPath(const std::vector<engine::Vector3>& corners) {
    if (corners.empty())
        return {};
    std::vector<engine::Vector3> kept{corners.front()};
    std::size_t current = 0;
    while (current + 1 < corners.size()) {
        std::size_t next = current + 1;
        for (std::size_t candidate = corners.size() - 1; candidate > current + 1; --candidate) {
            if (HasClearLine(corners[current], corners[candidate])) {
                next = candidate;
                break;
            }
        }
        kept.push_back(corners[next]);
        current = next;
    }
    return kept;
}

// Only drops points, never inserts any, measuring from the last point kept. Points at 0, 1, 2.5, 3
// and 6 on a line with spacing 2 leave 0, 2.5 and 6. The final point is dropped too when it lies
// within the spacing.
std::vector<engine::Vector3> IndicatorTarget::ResamplePath(const std::vector<engine::Vector3>& points,
                                                           float spacing) {
    if (points.empty())
        return {};
    std::vector<engine::Vector3> kept{points.front()};
    for (const engine::Vector3& point : points) {
        if (engine::Vector3::Distance(point, kept.back()) > spacing)
            kept.push_back(point);
    }
    return kept;
}

void IndicatorTarget::Reflect(engine::TypeBuilder<IndicatorTarget>& type) {
    type.Field("colour", &IndicatorTarget::colour_)
        .Field("showOnScreen", &IndicatorTarget::showOnScreen_)
        .Field("showOffScreen", &IndicatorTarget::showOffScreen_)
        .Field("showDistance", &IndicatorTarget::showDistance_)
        .Field("areaName", &IndicatorTarget::areaName_)
        .Field("updateInterval", &IndicatorTarget::updateInterval_);
}
ENGINE_REFLECTION(IndicatorTarget);

}  // namespace brenloch
