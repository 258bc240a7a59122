/*
 * Clicks controls the way a player would, with mouse events at a screen point, and reports which
 * object was there to take the press. Controls are filtered to those that are enabled,
 * interactable and drawn, a point is worked out from their corners, and ClickAt looks at the hit
 * before it sends the events. The lookup by name and the click on a given control both end in
 * ClickAt, which steps the world three frames.
 */
#include "tests/support/ControlClicks.h"

#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/events/InputEvent.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"

namespace brenloch::test {
namespace {

// Whether the object is drawn on a screen-space canvas: every canvas above it runs and is not in world
// space (where pointer rays do not reach), and the canvas groups above it leave some alpha.
bool DrawnOnScreen(const engine::Transform& from) {
    bool underCanvas = false;
    bool groupsApply = true;
    float alpha = 1.0f;
    // The walk starts at the object itself and goes on to the root, so its own canvas or group
    // counts too.
    for (const engine::Transform* at = &from; at != nullptr; at = at->parent()) {
        const engine::GameObject& object = at->gameObject();
        if (const auto canvas = object.GetComponent<engine::Canvas>()) {
            if (!canvas->isActiveAndEnabled() || canvas->renderMode() == engine::RenderMode::WorldSpace)
                return false;
            underCanvas = true;
        }
        const auto group = object.GetComponent<engine::CanvasGroup>();
        // A group that ignores its parents still applies its own alpha but shuts out the groups
        // above: 0.5 here under a parent of 0 leaves 0.5, which counts as drawn. The walk
        // continues all the same, since the canvases further up still matter.
        if (groupsApply && group != nullptr && group->isActiveAndEnabled()) {
            alpha *= group->alpha();
            groupsApply = !group->ignoreParentGroups();
        }
    }
    return underCanvas && alpha > 0.0f;
}

// The object that takes a press at the hit object, as the event system chooses it.
engine::GameObject* PressTaker(engine::GameObject* hit) {
    // A handler for the press itself wins; a click handler is asked for only when there is none.
    if (engine::GameObject* down = engine::ExecuteEvents::GetEventHandler<engine::IPointerDownHandler>(hit))
        return down;
    return engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(hit);
}

// Leaves the outcome's names unset when there is no event system or nothing is hit.
void SeeWhatTakesThePress(ClickOutcome& outcome) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr)
        return;
    engine::PointerEventData pointer;
    pointer.position = outcome.point;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    if (hits.empty())
        return;
    engine::GameObject* hit = hits.front().gameObject.get();
    // The hit is recorded even when nothing takes the press, so a test can see what covers a
    // control.
    outcome.caughtBy = hit->name();
    if (engine::GameObject* taker = PressTaker(hit)) {
        outcome.reached = taker->name();
        outcome.reachedObject = engine::Ref<engine::GameObject>(taker);
    }
}

}  // namespace

engine::Vector2 DrawnCentre(const engine::Selectable& control) {
    const auto* area = dynamic_cast<const engine::RectTransform*>(&control.transform());
    // A control without a rectangle has no corners, so its position is used instead.
    if (area == nullptr)
        return engine::RectTransformUtility::WorldToScreenPoint(control.transform().position());
    // Averages the four projected corners: (0,0), (0,40), (120,40) and (120,0) sum to (240,80),
    // which gives (60,20). The pivot therefore plays no part.
    engine::Vector2 sum;
    for (const engine::Vector3& corner : area->GetWorldCorners())
        sum += engine::RectTransformUtility::WorldToScreenPoint(corner);
    return sum * 0.25f;
}

bool IsClickable(const engine::Selectable& control) {
    return control.isActiveAndEnabled() && control.IsInteractable() && DrawnOnScreen(control.transform());
}

std::vector<engine::Ref<engine::Selectable>> ClickableControls() {
    std::vector<engine::Ref<engine::Selectable>> clickable;
    for (engine::Ref<engine::Selectable>& control : engine::Object::FindObjectsOfType<engine::Selectable>()) {
        if (IsClickable(*control))
            clickable.push_back(std::move(control));
    }
    return clickable;
}

ClickOutcome ClickAt(EngineWorld& world, const engine::Vector2& point) {
    ClickOutcome outcome{.point = point};
    // Must come before the events, since the click may close or move what is under the pointer.
    SeeWhatTakesThePress(outcome);
    engine::InputSystem::QueueEvent(engine::InputEvent::MouseMove(point));
    engine::InputSystem::QueueEvent(engine::InputEvent::MouseButtonDown(engine::MouseButton::Left));
    // The press needs a frame of its own before the release is queued. Of the two frames after the
    // release, the second runs without new input from here.
    world.Step();
    engine::InputSystem::QueueEvent(engine::InputEvent::MouseButtonUp(engine::MouseButton::Left));
    world.Step(2);
    return outcome;
}

ClickOutcome ClickControl(EngineWorld& world, const engine::Selectable& control) {
    return ClickAt(world, DrawnCentre(control));
}

ClickOutcome ClickControlNamed(EngineWorld& world, const std::string& name) {
    // Only clickable controls are searched, so a hidden or disabled one counts as not found. If
    // several share the name, the first is clicked.
    for (const engine::Ref<engine::Selectable>& control : ClickableControls()) {
        if (control->gameObject().name() == name)
            return ClickControl(world, *control);
    }
    // Marks the test as failed without stopping it: the caller gets an empty outcome and no frame
    // is run.
    ADD_FAILURE() << "no clickable control is named '" << name << "'";
    return {};
}

}  // namespace brenloch::test
