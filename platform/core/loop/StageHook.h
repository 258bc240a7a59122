#pragma once

#include "platform/core/loop/Engine.h"

namespace engine {

// Puts a platform area's per-frame work into the frame loop on first use: the first call for a given
// function adds it to `stage`, every later call does nothing. Stage hooks outlive engine resets.
template <void (*Hook)()>
void EnsureStageHook(FrameStage stage) {
    static const bool hooked = (Engine::Get().loop().AddStageHook(stage, Hook), true);
    (void)hooked;
}

}  // namespace engine
