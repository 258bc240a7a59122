#pragma once

#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/ui/events/BaseEventData.h"
#include "platform/ui/events/RaycastResult.h"

namespace engine {

// The state of one pointer (the mouse, or a touch by its id) as the event system sees it.
struct PointerEventData : BaseEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    static constexpr int kMousePointerId = -1;

    int pointerId = kMousePointerId;
    Vector2 position;
    // Movement since the previous pointer update.
    Vector2 delta;
    Vector2 pressPosition;
    // The wheel's turn in this update in notches (up and right positive).
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    // The object the pointer is over, and every object it entered on the way there.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    // The object that took the press, the object the press hit, and the one being dragged.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
