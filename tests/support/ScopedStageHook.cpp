/*
 * Registers the hook with the global engine's loop and removes it by the returned id, so both must
 * reach the same loop.
 */
#include "tests/support/ScopedStageHook.h"

#include <utility>

#include "platform/core/loop/Engine.h"

namespace brenloch::test {

ScopedStageHook::ScopedStageHook(engine::FrameStage stage, std::function<void()> hook)
    : id_(engine::Engine::Get().loop().AddStageHook(stage, std::move(hook))) {}

ScopedStageHook::~ScopedStageHook() {
    engine::Engine::Get().loop().RemoveStageHook(id_);
}

}  // namespace brenloch::test
