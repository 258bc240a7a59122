/*
 * Counts Update calls and turns them into a rate once per interval of real time, so the time scale
 * does not affect the figure.
 */
#include "src/gameplay/utilities/timing/FrameRateCounter.h"

#include <string>

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Text.h"

namespace brenloch {

void FrameRateCounter::Reflect(engine::TypeBuilder<FrameRateCounter>& type) {
    type.Field("text", &FrameRateCounter::text).Field("interval", &FrameRateCounter::interval);
}
ENGINE_REFLECTION(FrameRateCounter);

void FrameRateCounter::Start() {
    nextReport_ = engine::Time::realtimeSinceStartup() + interval;
}

void FrameRateCounter::Update() {
    ++frames_;
    // An interval of 0 or less never reports, which also keeps the division below from dividing by
    // zero.
    if (engine::Time::realtimeSinceStartup() <= nextReport_ || !(interval > 0.0f))
        return;
    // 30 frames in an interval of 0.5 give 60; a fraction is cut off.
    rate_ = static_cast<int>(static_cast<float>(frames_) / interval);
    frames_ = 0;
    nextReport_ += interval;
    if (text != nullptr)
        text->SetText(std::to_string(rate_));
}

}  // namespace brenloch
