#pragma once

#include <functional>

#include "platform/core/loop/FrameStage.h"

namespace brenloch::test {

// A frame-stage hook for the length of a scope, for a test that notes when a stage runs (the drawing of
// the frame, say) among what its behaviours do.
class ScopedStageHook {
public:
    ScopedStageHook(engine::FrameStage stage, std::function<void()> hook);
    ~ScopedStageHook();
    ScopedStageHook(const ScopedStageHook&) = delete;
    ScopedStageHook& operator=(const ScopedStageHook&) = delete;

private:
    int id_;
};

}  // namespace brenloch::test
