#pragma once

#include <functional>
#include <map>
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
    };

    void RunHooks(FrameStage stage);
    void RunFixedSteps();

    Engine& engine_;
    std::map<FrameStage, std::vector<Hook>> hooks_;
    HookId nextHookId_ = 1;
};

}  // namespace engine
