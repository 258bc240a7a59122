/*
 * Keeps a list of enabled targets and positions a HUD widget for each in LateUpdate. The list is
 * filled by a search in Awake and then by the targets' change event. Draw projects the guide
 * point, chooses marker or arrow, and gets a widget through WidgetOfKind; the target itself holds
 * that widget between frames. Giving a widget back means hiding it, which frees it in its pool,
 * and clearing the target's reference, so the two steps belong together.
 */
#include "src/gameplay/indicators/OffscreenIndicatorManager.h"

#include <algorithm>
#include <limits>

#include "platform/core/app/Debug.h"
#include "platform/core/app/Screen.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "src/gameplay/indicators/IndicatorTarget.h"
#include "src/gameplay/indicators/IndicatorWidget.h"
#include "src/gameplay/indicators/IndicatorWidgetPool.h"
#include "src/gameplay/indicators/ScreenProjection.h"

namespace brenloch {
namespace {

// Converts the angle from atan2 for the arrow: 1.5708 radians becomes about 90 degrees.
constexpr float kRadiansToDegrees = 57.29578f;

}  // namespace

void OffscreenIndicatorManager::Awake() {
    // Subscribing comes before the search. A target met by both is listed once, because
    // OnTargetChanged ignores one it already has.
    subscription_ = IndicatorTarget::TargetChanged().Add(*this, &OffscreenIndicatorManager::OnTargetChanged);
    // Targets enabled before this manager woke up are registered too.
    for (const engine::Ref<IndicatorTarget>& target : engine::Object::FindObjectsOfType<IndicatorTarget>()) {
        if (target->isActiveAndEnabled())
            OnTargetChanged(target, true);
    }
}

// Once every object of the scene has woken, so the main camera is found wherever the scene lists it.
void OffscreenIndicatorManager::Start() {
    camera_ = engine::Camera::main();
    if (camera_ == nullptr)
        engine::Debug::LogWarning("OffscreenIndicatorManager finds no main camera and draws no indicators",
                                  this);
    screenCentre_ = engine::Vector3(static_cast<float>(engine::Screen::width()) * 0.5f,
                                    static_cast<float>(engine::Screen::height()) * 0.5f, 0.0f);
    // On a 1920 by 1080 screen the centre is (960, 540), and a factor of 0.9 gives half extents of
    // (864, 486), leaving margins of 96 and 54 pixels.
    edgeHalfExtents_ = engine::Vector3(edgeFactor * screenCentre_.x, edgeFactor * screenCentre_.y, 0.0f);
}

void OffscreenIndicatorManager::OnDestroy() {
    // The event is static and outlives this manager, so the handler has to be taken off it here.
    IndicatorTarget::TargetChanged().Remove(subscription_);
}

void OffscreenIndicatorManager::OnTargetChanged(engine::Ref<IndicatorTarget> target, bool registered) {
    const auto found = std::find(targets_.begin(), targets_.end(), target);
    if (registered) {
        if (found == targets_.end())
            targets_.push_back(std::move(target));
        return;
    }
    // The widget is given back whether or not the target was still listed.
    if (target->widget() != nullptr)
        target->widget()->SetVisible(false);
    target->SetWidget({});
    if (found != targets_.end())
        targets_.erase(found);
}

void OffscreenIndicatorManager::LateUpdate() {
    if (camera_ == nullptr)
        return;
    // Null references must go first, because the loop below dereferences each entry.
    std::erase_if(targets_, [](const engine::Ref<IndicatorTarget>& target) { return target == nullptr; });
    // Loops over a copy, so a target enabled or disabled during drawing can change targets_
    // without invalidating the iteration.
    for (const engine::Ref<IndicatorTarget>& target : std::vector(targets_))
        Draw(*target);
}

void OffscreenIndicatorManager::Draw(IndicatorTarget& target) {
    engine::Vector3 screen = ScreenProjection::WorldToScreen(*camera_, target.guidePoint());
    const bool onScreen = ScreenProjection::IsOnScreen(screen);
    // Measured from the camera to the target itself, not to the guide point. The lowest float
    // stands for a distance that is switched off, since SetDistance treats a negative value as
    // none.
    const float distance = target.showDistance() ? target.GetDistance(camera_->transform().position())
                                                 : std::numeric_limits<float>::lowest();
    engine::Ref<IndicatorWidget> widget;
    if (onScreen && target.showOnScreen()) {
        // After projection z holds depth, which would otherwise end up in the widget's position.
        screen.z = 0.0f;
        widget = WidgetOfKind(target, false);
    } else if (!onScreen && target.showOffScreen()) {
        float angle = 0.0f;
        // Rewrites screen to the edge position and fills in angle, so both are ready for the
        // arrow.
        ScreenProjection::ClampToScreenEdge(screen, angle, screenCentre_, edgeHalfExtents_);
        widget = WidgetOfKind(target, true);
        if (widget != nullptr)
            widget->SetArrowAngle(angle * kRadiansToDegrees);
    } else {
        // The kind this frame calls for is switched off: the widget held from before is put away.
        if (target.widget() != nullptr)
            target.widget()->SetVisible(false);
        target.SetWidget({});
        return;
    }
    if (widget == nullptr)
        return;
    widget->SetColor(target.colour());
    widget->SetDistance(distance);
    widget->transform().SetPosition(screen);
    widget->SetLabelRotation(engine::Quaternion::identity());
}

engine::Ref<IndicatorWidget> OffscreenIndicatorManager::WidgetOfKind(IndicatorTarget& target,
                                                                     bool offScreenKind) {
    const engine::Ref<IndicatorWidget> held = target.widget();
    // While the point stays on the same side of the screen border, the target keeps its widget and
    // the pool is not asked.
    if (held != nullptr && held->offScreenKind == offScreenKind)
        return held;
    if (held != nullptr)
        held->SetVisible(false);
    target.SetWidget({});
    const engine::Ref<IndicatorWidgetPool> pool = IndicatorWidgetPool::Instance(offScreenKind);
    // Without a free widget the target goes unshown this frame.
    const engine::Ref<IndicatorWidget> widget =
        pool != nullptr ? pool->Get() : engine::Ref<IndicatorWidget>();
    if (widget == nullptr)
        return {};
    // Storing and showing go together: left hidden, this widget would be handed to the next target
    // that asks the pool.
    target.SetWidget(widget);
    widget->SetVisible(true);
    return widget;
}

void OffscreenIndicatorManager::Reflect(engine::TypeBuilder<OffscreenIndicatorManager>& type) {
    type.Field("edgeFactor", &OffscreenIndicatorManager::edgeFactor);
}
ENGINE_REFLECTION(OffscreenIndicatorManager);

}  // namespace brenloch
