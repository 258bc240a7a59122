/*
 * Turns touch and mouse state into UI messages. Process collects the pointers and runs each
 * through ProcessPointer, which raycasts for the topmost object and then handles press and
 * release, enter and exit, and drag, in that order. What must last between updates, such as the
 * pressed, dragged and hovered objects, stays in the pointer's entry in pointers_. A press also
 * moves the selection, and the selected object gets its own message at the end of each Process.
 */
#include "platform/ui/events/EventSystem.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/devices/Mouse.h"
#include "platform/input/devices/Touchscreen.h"
#include "platform/ui/UiUpdate.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/GraphicRaycaster.h"
#include "platform/ui/canvas/RaycastPass.h"
#include "platform/ui/events/ActiveList.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDeselectHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/events/IScrollHandler.h"
#include "platform/ui/events/ISelectHandler.h"
#include "platform/ui/events/IUpdateSelectedHandler.h"

namespace engine {

void EventSystem::Reflect(TypeBuilder<EventSystem>& type) {
    type.Property("pixelDragThreshold", &EventSystem::pixelDragThreshold,
                  &EventSystem::SetPixelDragThreshold);
}
ENGINE_REFLECTION(EventSystem);
namespace {

// Two presses on the same object within this time count as one double click.
constexpr float kMultiClickSeconds = 0.3f;

// Sibling indices from the top of the hierarchy down to `transform`: comparing two gives draw order.
std::vector<int> HierarchyPath(const Transform& transform) {
    std::vector<int> path;
    for (const Transform* at = &transform; at != nullptr; at = at->parent())
        path.push_back(at->GetSiblingIndex());
    // The walk runs upwards, so it is reversed to compare from the root. Vectors compare element
    // by element: {1, 2} is above {1, 0, 5}, and a child {1, 2, 0} is above its parent {1, 2}.
    std::reverse(path.begin(), path.end());
    return path;
}

const Canvas* RootCanvasOf(const RaycastResult& result) {
    const Canvas* canvas = result.module != nullptr ? result.module->canvas() : nullptr;
    return canvas != nullptr ? &canvas->rootCanvas() : nullptr;
}

// Whether `a` is drawn over `b`.
bool Above(const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder > b.sortingOrder;
    const Canvas* rootA = RootCanvasOf(a);
    const Canvas* rootB = RootCanvasOf(b);
    // Different root canvases are settled here, so depth and the later keys count only within one
    // root canvas or when a result has no known root.
    if (rootA != rootB && rootA != nullptr && rootB != nullptr)
        return HierarchyPath(rootA->transform()) > HierarchyPath(rootB->transform());
    if (a.depth != b.depth)
        return a.depth > b.depth;
    if (a.distance != b.distance)
        return a.distance < b.distance;
    return a.index < b.index;
}

GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr)
        return nullptr;
    // Finds the nearest shared ancestor, where an object counts as its own: for a button and its
    // label this is the button. Separate hierarchies give null.
    for (Transform* first = &a->transform(); first != nullptr; first = first->parent()) {
        for (Transform* second = &b->transform(); second != nullptr; second = second->parent()) {
            if (first == second)
                return &first->gameObject();
        }
    }
    return nullptr;
}

void Forget(std::vector<Ref<GameObject>>& objects, const GameObject* gone) {
    std::erase_if(objects, [gone](const Ref<GameObject>& object) { return object.get() == gone; });
}

}  // namespace

EventSystem* EventSystem::current() {
    return ActiveList<EventSystem>::First();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (const GraphicRaycaster* raycaster : ActiveList<GraphicRaycaster>::Snapshot())
        raycaster->Raycast(eventData, results);
    // The sort is stable, so results that tie on every key stay in the order the raycasters added
    // them.
    std::stable_sort(results.begin(), results.end(), Above);
}

bool EventSystem::IsPointerOverGameObject() const {
    return IsPointerOverGameObject(lastPointerId_);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // The mouse is not processed while touches are present, so its own entry would be out of date.
    if (pointerId == PointerEventData::kMousePointerId && firstTouchId_.has_value())
        pointerId = *firstTouchId_;
    auto found = pointers_.find(pointerId);
    return found != pointers_.end() && found->second.data.pointerEnter != nullptr;
}

void EventSystem::Process() {
    const RaycastPass pass;
    std::vector<const TouchControl*> touches;
    std::unordered_set<int> seen;
    if (const Touchscreen* touchscreen = Touchscreen::current()) {
        for (const TouchControl& touch : touchscreen->touches()) {
            // A touch that has just ended still has a phase, so it stays in the list and gets its
            // release.
            if (touch.phase() != TouchPhase::None) {
                touches.push_back(&touch);
                seen.insert(touch.touchId());
            }
        }
    }
    const auto firstDown = std::find_if(touches.begin(), touches.end(),
                                        [](const TouchControl* touch) { return touch->isInProgress(); });
    firstTouchId_ = firstDown == touches.end() ? std::nullopt : std::optional<int>((*firstDown)->touchId());
    // A touch that ended unseen (between two pointer updates) is released where it was last seen.
    std::vector<std::pair<int, Vector2>> lost;
    // Collected first and processed afterwards, because ProcessPointer erases a released touch
    // from pointers_, which would break this loop.
    for (const auto& [id, state] : pointers_) {
        if (id != PointerEventData::kMousePointerId && state.pressed && !seen.contains(id))
            lost.emplace_back(id, state.data.position);
    }
    // An empty update means not pressed, so the pointer is released, leaves what it was over and
    // is erased.
    for (const auto& [id, position] : lost)
        ProcessPointer(id, position, ButtonUpdate{}, false);
    for (const TouchControl* touch : touches) {
        ProcessPointer(touch->touchId(), touch->position().ReadValue(), ButtonUpdate::Of(touch->press()),
                       false);
    }
    if (const Mouse* mouse = Mouse::current(); touches.empty() && mouse != nullptr) {
        ProcessPointer(PointerEventData::kMousePointerId, mouse->position().ReadValue(),
                       ButtonUpdate::Of(mouse->leftButton()), true);
        // Must follow ProcessPointer, which creates the mouse's entry and finds the object under
        // it.
        Scroll(mouse->scroll().ReadValue());
    }
    // Runs after the pointers, so a press in this update has already moved the selection.
    BaseEventData data;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected_.get(), data,
                                                   &IUpdateSelectedHandler::OnUpdateSelected);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    // Calls made by a handler while the selection is changing are ignored, which keeps OnDeselect
    // and OnSelect from nesting.
    if (selecting_ || selected == selected_.get())
        return;
    selecting_ = true;
    BaseEventData data;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), data, &IDeselectHandler::OnDeselect);
    // OnDeselect handlers still see the old object as selected; OnSelect handlers already see the
    // new one.
    selected_ = Ref<GameObject>(selected);
    ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::EngineEnabled() {
    ActiveList<EventSystem>::Add(*this);
    UiUpdate::EnsureRunning();
}

void EventSystem::EngineDisabled() {
    ActiveList<EventSystem>::Remove(*this);
}

RaycastResult EventSystem::FirstHit(const PointerEventData& eventData) const {
    std::vector<RaycastResult> results;
    RaycastAll(eventData, results);
    return results.empty() ? RaycastResult{} : results.front();
}

EventSystem::ButtonUpdate EventSystem::ButtonUpdate::Of(const ButtonControl& button) {
    return {button.isPressed(), button.wentDownInUpdate(), button.wentUpInUpdate()};
}

// A mouse hovers (it enters and leaves objects while up); a touch is only over objects while it is down.
void EventSystem::ProcessPointer(int pointerId, const Vector2& position, ButtonUpdate button, bool hovers) {
    auto [entry, created] = pointers_.try_emplace(pointerId);
    PointerState& state = entry->second;
    PointerEventData& data = state.data;
    // Starting from the current position makes a new pointer's first delta zero instead of a jump
    // from the default position.
    if (created) {
        data.pointerId = pointerId;
        data.position = position;
    }
    data.delta = position - data.position;
    data.position = position;
    data.button = PointerEventData::InputButton::Left;
    // Needs the new position, which is stored just above.
    data.pointerCurrentRaycast = FirstHit(data);
    lastPointerId_ = pointerId;

    GameObject* target = data.pointerCurrentRaycast.gameObject.get();
    PressAndRelease(state, button, target);
    // A touch that is up gets a null target, so it exits everything it was over.
    EnterAndExit(data, button.pressed || hovers ? target : nullptr);
    if (button.pressed)
        Drag(data);
    // Erasing ends the life of state and data, so it must come last. The mouse's entry stays, and
    // with it the last press and click time that double clicks need.
    if (!button.pressed && !hovers)
        pointers_.erase(pointerId);
}

void EventSystem::Scroll(const Vector2& mouseScroll) {
    const auto mouse = pointers_.find(PointerEventData::kMousePointerId);
    if (mouse == pointers_.end())
        return;
    PointerEventData& data = mouse->second.data;
    // With 120 per notch, a raw scroll of 240 becomes 2.
    data.scrollDelta = mouseScroll / kMouseScrollPerNotch;
    if (data.scrollDelta.sqrMagnitude() > 0.0f)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get(), data,
                                                        &IScrollHandler::OnScroll);
}

// A button can go down and up (or up and down) between two updates: each change is seen, in its order.
void EventSystem::PressAndRelease(PointerState& state, ButtonUpdate button, GameObject* target) {
    PointerEventData& data = state.data;
    // The three steps replay the changes in order. A tap within one update (up, down, up) skips
    // this step, then presses and releases below. A held button that went up and down again
    // releases here and presses in the second step.
    if (state.pressed && (!button.pressed || button.wentUp)) {
        Release(data, target);
        state.pressed = false;
    }
    if (!state.pressed && (button.pressed || button.wentDown)) {
        // Enter goes out before down, also for a touch that lands on an object and was over
        // nothing before.
        EnterAndExit(data, target);
        Press(data, target);
        state.pressed = true;
    }
    if (state.pressed && !button.pressed) {
        Release(data, target);
        state.pressed = false;
    }
}

void EventSystem::Press(PointerEventData& data, GameObject* target) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    // Reset at each press; a handler of the potential-drag message below may clear it to start
    // dragging at the first movement.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // The selection moves before the down message is sent. With no target or no selectable parent
    // it is cleared.
    SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(target));
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, data, &IPointerDownHandler::OnPointerDown);
    // An object that handles only clicks still counts as pressed, so that Release can match it.
    if (pressed == nullptr)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    const float now = Time::unscaledTime();
    // Presses at 1.0 s and 1.2 s on one object give a count of 2; another at 1.6 s comes 0.4 s
    // later and starts again at 1.
    const bool repeated =
        pressed != nullptr && pressed == data.lastPress.get() && now - data.clickTime < kMultiClickSeconds;
    data.clickCount = repeated ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = target;
    // The drag target is fixed at the press, wherever the pointer moves later.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Release(PointerEventData& data, GameObject* target) {
    GameObject* pressed = data.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    // A click needs the pressed object to be the click handler under the pointer now. Sliding off
    // and back still clicks, unless a drag has taken the press away.
    if (pressed != nullptr && pressed == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, data, &IPointerClickHandler::OnPointerClick);
    if (data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    data.eligibleForClick = false;
    data.dragging = false;
    // Must be saved before pointerPress is cleared, as the next press compares against it for
    // double clicks.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.get();
    if (dragged == nullptr || !data.IsPointerMoving())
        return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100
        // and starts the drag, while (6, 7) gives 85 and does not.
        const bool farEnough = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !farEnough)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragged, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // Once dragging, the press no longer ends in a click.
    if (data.pointerPress.get() != dragged) {
        // The pressed object gets its up message now, and clearing pointerPress keeps Release from
        // sending a second one. When the pressed object is itself the dragged one, this is skipped
        // and its press stays in force.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(dragged, data, &IDragHandler::OnDrag);
}

// The object under the pointer was destroyed: whatever is left of its parents is left.
void EventSystem::ExitAll(PointerEventData& data) {
    // The list is emptied before any handler runs, so the loop walks its own copy.
    const std::vector<Ref<GameObject>> hovered = std::exchange(data.hovered, {});
    for (const Ref<GameObject>& object : hovered)
        ExecuteEvents::Execute<IPointerExitHandler>(object.get(), data, &IPointerExitHandler::OnPointerExit);
}

void EventSystem::EnterAndExit(PointerEventData& data, GameObject* target) {
    GameObject* previous = data.pointerEnter.get();
    // Null means that nothing was entered or that the object is gone; in the first case the
    // hovered list is empty and nothing is sent.
    if (previous == nullptr)
        ExitAll(data);
    if (previous == target)
        return;
    // Moving between two buttons of one panel exits the first and enters the second; the panel and
    // its parents get no message. With no common root, both walks go up to the top.
    GameObject* commonRoot = CommonRoot(previous, target);
    for (Transform* at = previous != nullptr ? &previous->transform() : nullptr;
         at != nullptr && &at->gameObject() != commonRoot; at = at->parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(&at->gameObject(), data,
                                                    &IPointerExitHandler::OnPointerExit);
        Forget(data.hovered, &at->gameObject());
    }
    // Set between the two walks: exit handlers still see the old object here, enter handlers the
    // new one.
    data.pointerEnter = target;
    for (Transform* at = target != nullptr ? &target->transform() : nullptr;
         at != nullptr && &at->gameObject() != commonRoot; at = at->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(&at->gameObject(), data,
                                                     &IPointerEnterHandler::OnPointerEnter);
        // Recorded so that ExitAll can still reach the parents if the target is destroyed.
        data.hovered.emplace_back(at->gameObject());
    }
}

}  // namespace engine
