#include "platform/core/loop/FrameLoop.h"

#include "platform/core/loop/Engine.h"
#include "platform/core/loop/RunGuarded.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/MonoBehaviour.h"

namespace engine {

void FrameLoop::RunFrame() {
    World& world = engine_.world();
    engine_.clock().BeginFrame();
    Time::BeginFrame(engine_.clock().Now());
    RunHooks(FrameStage::FrameStart);
    RunHooks(FrameStage::Input);

    RunFixedSteps();

    world.RunPendingStarts();
    engine_.invokes().RunImmediate();
    world.dispatchList(LifecycleCallback::Update).ForEach([](MonoBehaviour& behaviour) {
        behaviour.Update();
    });
    RunHooks(FrameStage::Update);

    engine_.invokes().RunDue(Time::timeAsDouble());
    engine_.coroutines().RunPass(WaitCondition::Phase::Frame);
    RunHooks(FrameStage::Coroutines);

    engine_.tasks().RunPass(WaitCondition::Phase::Frame);
    RunHooks(FrameStage::Tasks);

    RunHooks(FrameStage::Tweens);

    // Animators are evaluated before the LateUpdates, so these read the state of this frame.
    RunHooks(FrameStage::Animation);

    // What the Updates, coroutines, tasks, tweens and animation events made starts in this frame,
    // before its LateUpdate.
    world.RunPendingStarts();
    world.dispatchList(LifecycleCallback::LateUpdate).ForEach([](MonoBehaviour& behaviour) {
        behaviour.LateUpdate();
    });
    RunHooks(FrameStage::LateUpdate);

    // What the LateUpdates made or enabled starts, and the calls they asked for without delay run,
    // before the frame is drawn.
    world.RunPendingStarts();
    engine_.invokes().RunImmediate();

    world.RunDueDestroys(Time::timeAsDouble());
    RunHooks(FrameStage::Destroy);

    RunHooks(FrameStage::Render);

    engine_.coroutines().RunPass(WaitCondition::Phase::EndOfFrame);
    engine_.tasks().RunPass(WaitCondition::Phase::EndOfFrame);
    RunHooks(FrameStage::EndOfFrame);
    // Destroys asked for at the end of the frame are done before the next one.
    world.RunDueDestroys(Time::timeAsDouble());

    RunHooks(FrameStage::SceneActivation);
    world.ReleaseDead();
}

void FrameLoop::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        RunFrame();
}

void FrameLoop::RunFixedSteps() {
    BehaviourList& fixedUpdates = engine_.world().dispatchList(LifecycleCallback::FixedUpdate);
    while (Time::BeginFixedStep()) {
        // What an earlier step enabled starts here, so it gets this step and the rest of the frame's.
        engine_.world().RunPendingStarts();
        fixedUpdates.ForEach([](MonoBehaviour& behaviour) { behaviour.FixedUpdate(); });
        RunHooks(FrameStage::FixedStep);
        engine_.coroutines().RunPass(WaitCondition::Phase::FixedStep);
        engine_.tasks().RunPass(WaitCondition::Phase::FixedStep);
        Time::EndFixedStep();
    }
}

FrameLoop::HookId FrameLoop::AddStageHook(FrameStage stage, std::function<void()> hook) {
    const HookId id = nextHookId_++;
    hooks_[static_cast<std::size_t>(stage)].push_back({id, std::move(hook)});
    return id;
}

void FrameLoop::RemoveStageHook(HookId id) {
    for (std::vector<Hook>& hooks : hooks_) {
        if (!inPass_) {
            std::erase_if(hooks, [id](const Hook& hook) { return hook.id == id; });
            continue;
        }
        for (Hook& hook : hooks) {
            if (hook.id == id && hook.removedInPass == 0) {
                hook.removedInPass = pass_;
                removedInPass_ = true;
            }
        }
    }
}

void FrameLoop::RunHooks(FrameStage stage) {
    std::vector<Hook>& hooks = hooks_[static_cast<std::size_t>(stage)];
    if (hooks.empty())
        return;
    // A hook may add or remove hooks; this pass runs the ones there when it began (also when removed
    // meanwhile). Each runs from a copy, as an added hook may move the list.
    const std::size_t count = hooks.size();
    ++pass_;
    inPass_ = true;
    for (std::size_t i = 0; i < count; ++i) {
        if (hooks[i].removedInPass != 0 && hooks[i].removedInPass != pass_)
            continue;
        const std::function<void()> run = hooks[i].run;
        RunGuarded(nullptr, run);
    }
    inPass_ = false;
    if (removedInPass_) {
        for (std::vector<Hook>& stageHooks : hooks_)
            std::erase_if(stageHooks, [](const Hook& hook) { return hook.removedInPass != 0; });
        removedInPass_ = false;
    }
}

}  // namespace engine
