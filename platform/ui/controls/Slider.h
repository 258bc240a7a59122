#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue (whole numbers only when wholeNumbers is set). onValueChanged is
// raised with the new value whenever the value actually changes, also when changing the limits moves it.
// The slider drives the anchors of its optional fill and handle along its direction: the fill spans its
// parent from the minimum end to the value, the handle stands at the value across its parent's full
// width. Pressing or dragging with the left button sets the value from the pointer's place along the
// handle's parent (the fill's without a handle); a press on the handle keeps the handle's offset from the
// pointer.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    ENGINE_REFLECTED(Slider);

    // From the minimum value to the maximum.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    const Ref<RectTransform>& fillRect() const { return fillRect_; }
    void SetFillRect(Ref<RectTransform> fill);
    const Ref<RectTransform>& handleRect() const { return handleRect_; }
    void SetHandleRect(Ref<RectTransform> handle);

    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);

    float value() const { return value_; }
    // Clamps (and rounds) the value first.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range; 0 for an empty range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    ListenerEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // A slider follows the pointer from the first pixel it moves.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    int axis() const;
    bool reversed() const;
    bool MayDrag(const PointerEventData& eventData) const;
    // The rectangle the pointer's place along the slider is measured in.
    RectTransform* DragArea() const;
    void DragTo(const Vector2& screenPoint);
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    // Where on the handle the press began, in the handle's local space.
    Vector2 handleOffset_;
    ListenerEvent<float> onValueChanged_;
};

}  // namespace engine
