#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/loop/FrameStage.h"

namespace engine {

class Engine;

// Runs one frame at a time, stage by stage (see FrameStage), and the hooks that other parts of the
// platform add to the stages without the core knowing them.
class FrameLoop {
public:
    using HookId = int;

    explicit FrameLoop(Engine& engine) : engine_(engine) {}

    void RunFrame();
    void RunFrames(int count);

    HookId AddStageHook(FrameStage stage, std::function<void()> hook);
    void RemoveStageHook(HookId id);

private:
    struct Hook {
        HookId id;
        std::function<void()> run;
        // The pass during which the hook was removed (it still finishes that pass); 0 while it is in.
        std::uint64_t removedInPass = 0;
    };

    void RunHooks(FrameStage stage);
    void RunFixedSteps();

    Engine& engine_;
    std::array<std::vector<Hook>, kFrameStageCount> hooks_;
    HookId nextHookId_ = 1;
    // Passes are numbered from 1; a hook removed during one is dropped when it ends.
    std::uint64_t pass_ = 0;
    bool inPass_ = false;
    bool removedInPass_ = false;
};

}  // namespace engine
