#pragma once

#include <utility>

#include "platform/tween/FunctionBinding.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenValueTraits.h"

namespace engine {

// A tween of one value, read and written through its binding (FunctionBinding, TargetBinding). The end
// value is fixed when the tween is made; the start value is read when the delay is over (and a relative
// end value is then added to it).
template <class T, class Binding = FunctionBinding<T>>
class ValueTween : public TweenCore {
public:
    ValueTween(Binding binding, T endValue, float duration)
        : TweenCore(duration),
          start_(endValue),
          end_(endValue),
          binding_(std::move(binding)),
          endSetting_(endValue) {
        if constexpr (Binding::watchesTarget) {
            WatchTarget();
        }
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        start_ = binding_.Read();
        end_ = relative() ? TweenValueTraits<T>::Offset(start_, endSetting_) : endSetting_;
    }

    void Render(float factor, int loop) override {
        Write(TweenValueTraits<T>::Interpolate(start_, end_, LoopFactor(factor, loop)));
    }

    bool TargetAlive() const override { return binding_.TargetAlive(); }

    // The factor between the start and the end value at an eased factor through the loop with the given
    // index: one more for each loop before it on incremental loops.
    float LoopFactor(float factor, int loop) const {
        if (loopType() == LoopType::Incremental) {
            factor += static_cast<float>(loop);
        }
        return factor;
    }
    void Write(const T& value) { binding_.Write(value); }
    void SetEnd(const T& end) { end_ = end; }

private:
    // What every update reads comes first, next to the base's state.
    T start_;
    T end_;
    Binding binding_;
    T endSetting_;
};

}  // namespace engine
