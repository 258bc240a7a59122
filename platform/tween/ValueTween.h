#pragma once

#include <functional>
#include <utility>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenValueTraits.h"

namespace engine {

// A tween of one value read and written through a getter and a setter. The end value is fixed when
// the tween is made; the start value is read when the delay is over (and a relative end value is
// then added to it).
template <class T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : TweenCore(duration),
          setter_(std::move(setter)),
          start_(endValue),
          end_(endValue),
          endSetting_(endValue),
          getter_(std::move(getter)) {}

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        start_ = getter_();
        end_ = relative() ? TweenValueTraits<T>::Offset(start_, endSetting_) : endSetting_;
    }

    void Render(float progress, int loop) override {
        float factor = EasedFactor(progress);
        if (loopType() == LoopType::Incremental) {
            factor += static_cast<float>(loop);
        }
        setter_(ValueAt(factor));
    }

    void SetEnd(const T& end) { end_ = end; }

    // The value at an eased factor (0 = start, 1 = end).
    virtual T ValueAt(float factor) const { return TweenValueTraits<T>::Interpolate(start_, end_, factor); }

private:
    // What every update reads comes first, next to the base's state; the getter only at the start.
    Setter setter_;
    T start_;
    T end_;
    T endSetting_;
    Getter getter_;
};

}  // namespace engine
