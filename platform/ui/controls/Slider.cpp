/*
 * Holds a number within two limits and mirrors it in the anchors of a fill and a handle. Every
 * change of value goes through Set(), which clamps, stores, redraws and then notifies. A press or
 * drag reaches it from DragTo() by way of SetNormalizedValue(), using the handleOffset_ that
 * OnPointerDown() left for the drags that follow. Selectable supplies the pressed and hovered
 * look, so the overrides of its handlers call it first.
 */
#include "platform/ui/controls/Slider.h"

#include <algorithm>
#include <span>

#include "platform/core/math/Mathf.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/RectTransformUtility.h"

namespace engine {

inline constexpr EnumName<Slider::Direction> kSliderDirectionNames[] = {
    {Slider::Direction::LeftToRight, "LeftToRight"},
    {Slider::Direction::RightToLeft, "RightToLeft"},
    {Slider::Direction::BottomToTop, "BottomToTop"},
    {Slider::Direction::TopToBottom, "TopToBottom"}};
// The parameter is unnamed because only its type matters: it picks this overload. A new direction
// needs a row in the table as well as a place in axis() and reversed().
constexpr std::span<const EnumName<Slider::Direction>> EnumNames(Slider::Direction) {
    return kSliderDirectionNames;
}

// The limits are listed ahead of value because Set() clamps against the limits held at that
// moment: 5 applied while maxValue_ is still 1 would be stored as 1.
void Slider::Reflect(TypeBuilder<Slider>& type) {
    // Loading a value tells no listener.
    type.Inherits<Selectable>()
        .Property("direction", &Slider::direction, &Slider::SetDirection)
        .Property("fillRect", &Slider::fillRect, &Slider::SetFillRect)
        .Property("handleRect", &Slider::handleRect, &Slider::SetHandleRect)
        .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
        .Field("onValueChanged", &Slider::onValueChanged_);
}
ENGINE_REFLECTION(Slider);

namespace {

// Null when there is no child, no parent, or a parent that is not a RectTransform; callers take
// each case as having no area.
RectTransform* ParentArea(const Ref<RectTransform>& child) {
    return child != nullptr ? dynamic_cast<RectTransform*>(child->parent()) : nullptr;
}

}  // namespace

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(Ref<RectTransform> fill) {
    fillRect_ = std::move(fill);
    UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> handle) {
    handleRect_ = std::move(handle);
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Fits the held value to the new limit: 3 becomes 5 when the minimum rises to 5 and the
    // maximum is 10. Even an unchanged value needs the redraw, as 5 lies at 0.5 of 0 to 10 but at
    // 0.25 of 0 to 20.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    // Switching on turns 2.4 into 2; switching off again does not bring the fraction back.
    Set(value_, true);
}

float Slider::normalizedValue() const {
    return Mathf::Approximately(minValue_, maxValue_) ? 0.0f
                                                      : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, fraction));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!MayDrag(eventData))
        return;
    // Cleared on each press, or the offset from an earlier grab would shift a press beside the
    // handle.
    handleOffset_ = Vector2::zero();
    const bool onHandle =
        handleRect_ != nullptr && ParentArea(handleRect_) != nullptr &&
        RectTransformUtility::RectangleContainsScreenPoint(*handleRect_, eventData.position);
    // Grabbing the handle only notes the offset and leaves the value alone; a press elsewhere
    // jumps to the pointer.
    if (onHandle)
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handleRect_, eventData.position,
                                                                 handleOffset_);
    else
        DragTo(eventData.position);
}

// Checked on each event, so a slider that stops being interactable in mid-drag stops following.
void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData))
        DragTo(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

// An index into vectors: 0 for x, 1 for y.
int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return isActiveAndEnabled() && IsInteractable() &&
           eventData.button == PointerEventData::InputButton::Left;
}

RectTransform* Slider::DragArea() const {
    if (RectTransform* handleArea = ParentArea(handleRect_))
        return handleArea;
    return ParentArea(fillRect_);
}

void Slider::DragTo(const Vector2& screenPoint) {
    const RectTransform* area = DragArea();
    if (area == nullptr)
        return;
    const Rect bounds = area->rect();
    const float length = bounds.size()[axis()];
    Vector2 local;
    // An area without length has no fraction to measure, and dividing by it would fail.
    if (length <= 0.0f ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screenPoint, local))
        return;
    // Subtracting the area's lower corner makes the distance start at 0. In an area from -50 to
    // 50, a pointer at 4 holding the handle 4 off its origin gives (4 + 50 - 4) / 100 = 0.5, so
    // the handle does not jump.
    const float along = Mathf::Clamp01((local - bounds.position() - handleOffset_)[axis()] / length);
    SetNormalizedValue(reversed() ? 1.0f - along : along);
}

float Slider::ClampValue(float value) const {
    // Sorting the limits lets minValue_ exceed maxValue_: with 10 and 0, a value of 12 becomes 10.
    const float clamped = Mathf::Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Stored and drawn before the listeners run, so they see the finished state. A listener that
    // sets the same value again causes no further call, because nothing has changed.
    UpdateVisuals();
    if (changed && notify)
        onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
    // A place counted from the left or bottom edge. RightToLeft at 0.3 gives 0.7, and the fill
    // then spans 0.7 to 1.
    const float place = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    if (fillRect_ != nullptr) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        (reversed() ? anchorMin : anchorMax)[axis()] = place;
        fillRect_->SetAnchorMin(anchorMin);
        fillRect_->SetAnchorMax(anchorMax);
    }
    if (handleRect_ != nullptr) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        // Equal anchors pin the handle to one point along the slider, while 0 and 1 on the other
        // axis stretch it across. Writing both axes in full also clears what an earlier direction
        // left.
        anchorMin[axis()] = place;
        anchorMax[axis()] = place;
        handleRect_->SetAnchorMin(anchorMin);
        handleRect_->SetAnchorMax(anchorMax);
    }
}

}  // namespace engine
