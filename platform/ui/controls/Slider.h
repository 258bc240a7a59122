#pragma once

#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/Selectable.h"

namespace engine {

// A value between minValue and maxValue (whole numbers only when wholeNumbers is set). onValueChanged is
// raised with the new value whenever the value actually changes, also when changing the limits moves it.
class Slider : public Selectable {
public:
    ENGINE_REFLECTED(Slider);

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

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    ListenerEvent<float> onValueChanged_;
};

}  // namespace engine
