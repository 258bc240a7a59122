/*
 * Slides a content rectangle behind a viewport and reports the part in view as a fraction per
 * axis. The fraction is not stored: ContentBounds() measures the content in the viewport's local
 * space each time, and reading, setting and MoveContent() all start from that measurement.
 * OnBeginDrag() records where cursor and content were, and OnDrag() turns the cursor's distance
 * from there into a wanted position. Drag and wheel both end in MoveContent(), which limits the
 * step, writes the anchored position and then tells onValueChanged_.
 */
#include "platform/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/RectTransformUtility.h"

namespace engine {

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& type) {
    type.Property("content", &ScrollRect::content, &ScrollRect::SetContent)
        .Property("viewport", &ScrollRect::viewport, &ScrollRect::SetViewport)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_)
        .Property("scrollSensitivity", &ScrollRect::scrollSensitivity, &ScrollRect::SetScrollSensitivity)
        .Field("onValueChanged", &ScrollRect::onValueChanged_);
}
ENGINE_REFLECTION(ScrollRect);

RectTransform& ScrollRect::viewRect() const {
    return viewport_ != nullptr ? *viewport_ : RectTransform::Require(gameObject());
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform& view = viewRect();
    // The box starts inside out so that the first corner replaces both ends. Taking the extremes
    // over the corners gives an upright box even when the content is rotated against the viewport.
    Vector2 low(1e30f, 1e30f);
    Vector2 high(-1e30f, -1e30f);
    for (const Vector3& corner : content_->GetWorldCorners()) {
        const Vector3 local = view.InverseTransformPoint(corner);
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    return Rect(low, high - low);
}

float ScrollRect::GetNormalizedPosition(int axis) const {
    if (content_ == nullptr)
        return 0.0f;
    const Rect contentBounds = ContentBounds();
    const Rect viewBounds = viewRect().rect();
    const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
    if (hidden <= 0.0f)
        return viewBounds.min()[axis] > contentBounds.min()[axis] ? 1.0f : 0.0f;
    // With the viewport from 0 to 100 and the content from -50 to 250, 200 units are hidden and 50
    // / 200 gives 0.25. Nothing is clamped: content starting at 20 gives -0.1.
    return (viewBounds.min()[axis] - contentBounds.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (content_ == nullptr)
        return;
    const Rect contentBounds = ContentBounds();
    const Rect viewBounds = viewRect().rect();
    const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
    if (hidden <= 0.0f)
        return;
    // The inverse of GetNormalizedPosition(): 0.25 of 200 hidden units puts the content's lower
    // end 50 below the viewport's. A value outside 0 to 1 is used as it is and uncovers part of
    // the viewport.
    const float wantedMin = viewBounds.min()[axis] - value * hidden;
    const float change = wantedMin - contentBounds.min()[axis];
    if (std::abs(change) < 0.001f)
        return;
    // The change is measured in the viewport's units but added to the anchored position, so it
    // relies on the content's parent having the viewport's scale and axes.
    Vector2 position = content_->anchoredPosition();
    position[axis] += change;
    content_->SetAnchoredPosition(position);
    onValueChanged_.Invoke(normalizedPosition());
}

namespace {

bool IsLeftButton(const PointerEventData& eventData) {
    return eventData.button == PointerEventData::InputButton::Left;
}

}  // namespace

void ScrollRect::MoveContent(const Vector2& wanted) {
    if (content_ == nullptr)
        return;
    const Rect contentBounds = ContentBounds();
    const Rect viewBounds = viewRect().rect();
    const Vector2 from = content_->anchoredPosition();
    Vector2 position = from;
    const bool moves[] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
        if (!moves[axis] || hidden <= 0.0f)
            continue;
        // These limit the step, not the position. With the viewport from 0 to 100 and the content
        // from -50 to 250, the step may run from -150 to 50. The check on hidden above keeps
        // lowest below highest, as std::clamp requires.
        const float lowest = viewBounds.min()[axis] - hidden - contentBounds.min()[axis];
        const float highest = viewBounds.min()[axis] - contentBounds.min()[axis];
        position[axis] = from[axis] + std::clamp(wanted[axis] - from[axis], lowest, highest);
    }
    if ((position - from).sqrMagnitude() < 1e-6f)
        return;
    content_->SetAnchoredPosition(position);
    onValueChanged_.Invoke(normalizedPosition());
}

// Measures in the viewport, which stays put while the content slides, so the content's own
// movement does not feed back into the drag. On false the callers drop the event.
bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (IsLeftButton(eventData))
        velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsLeftButton(eventData) || content_ == nullptr || !LocalCursor(eventData, dragStartCursor_))
        return;
    dragStartContent_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 cursor;
    if (!dragging_ || !IsLeftButton(eventData) || !LocalCursor(eventData, cursor))
        return;
    // Works from the start of the drag, not from the last event, so steps cut off at a limit do
    // not add up. It also means that the next drag event overrides a wheel turn made during the
    // drag.
    MoveContent(dragStartContent_ + (cursor - dragStartCursor_));
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (IsLeftButton(eventData))
        dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (content_ == nullptr)
        return;
    Vector2 delta = eventData.scrollDelta;
    // The wheel turned up shows what is above: the content moves down.
    delta.y = -delta.y;
    // With one axis on, the stronger wheel direction drives it: (3, 1) becomes (3, -1) above and
    // then (0, 3).
    if (vertical_ && !horizontal_) {
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    // Here delta.y is already negated, so a wheel step up of (0, 1) ends as (-1, 0) and moves the
    // content left.
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    MoveContent(content_->anchoredPosition() + delta * scrollSensitivity_);
}

}  // namespace engine
