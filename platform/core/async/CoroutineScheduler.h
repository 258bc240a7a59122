#pragma once

#include <memory>
#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/async/CoroutineHandle.h"
#include "platform/core/async/WaitCondition.h"

namespace engine {

class MonoBehaviour;

// Every running coroutine, resumed from the frame loop in the order they were started.
class CoroutineScheduler {
public:
    // Runs the coroutine to its first wait at once.
    CoroutineHandle Start(MonoBehaviour& owner, Coroutine routine);
    void Stop(const CoroutineHandle& handle);
    void StopAll(const MonoBehaviour& owner);
    // Resumes the coroutines of this phase whose wait is over.
    void RunPass(WaitCondition::Phase phase);
    void Clear();
    std::size_t runningCount() const;

private:
    static bool IsReady(CoroutineState& state);

    std::vector<std::shared_ptr<CoroutineState>> running_;
};

}  // namespace engine
