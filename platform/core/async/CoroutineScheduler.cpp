/*
 * Keeps started coroutines in one list and resumes those whose wait is over, one phase per
 * RunPass. Start runs a coroutine to its first wait and lists it only if it hasn't ended by then.
 * Stopped or finished ones stay listed until the end of a pass sweeps them out.
 */
#include "platform/core/async/CoroutineScheduler.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/memory/BlockPoolAllocator.h"
#include "platform/core/object/MonoBehaviour.h"

namespace engine {

bool CoroutineHandle::running() const {
    // The handle holds no ownership, so a state already freed counts as not running.
    const auto state = state_.lock();
    return state != nullptr && !state->finished();
}

CoroutineHandle CoroutineScheduler::Start(MonoBehaviour& owner, Coroutine routine) {
    // From the pool, with its control block: coroutines start and end every few frames.
    auto state = MakePooledShared<CoroutineState>(owner);
    routine.StartOn(*state);
    state->Resume();
    if (state->finished())
        return {};
    running_.push_back(state);
    return CoroutineHandle(state);
}

void CoroutineScheduler::Stop(const CoroutineHandle& handle) {
    if (auto state = handle.state_.lock())
        state->Stop();
}

void CoroutineScheduler::StopAll(const MonoBehaviour& owner) {
    for (const auto& state : running_) {
        if (&state->owner() == &owner)
            state->Stop();
    }
}

void CoroutineScheduler::RunPass(WaitCondition::Phase phase) {
    // Coroutines started during the pass are appended past this count and wait for a later pass:
    // with 3 listed, a fourth started by the second is not visited.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a coroutine that starts another can make the vector
        // reallocate while this one is still running.
        const std::shared_ptr<CoroutineState> state = running_[i];
        if (state->finished() || state->wait().phase() != phase)
            continue;
        if (IsReady(*state))
            state->Resume();
    }
    // Swept after the loop, as erasing inside it would shift the indices.
    std::erase_if(running_, [](const auto& state) { return state->finished(); });
}

bool CoroutineScheduler::IsReady(CoroutineState& state) {
    try {
        return state.wait().IsReady();
    } catch (...) {
        // A failing wait predicate ends its coroutine, as a failure inside it would.
        Debug::LogException(std::current_exception(), &state.owner());
        // The coroutine is suspended while its wait is tested, so this destroys its frames now,
        // and the sweep of the pass then drops it.
        state.Stop();
        return false;
    }
}

void CoroutineScheduler::Clear() {
    // Taken out first, so destructors run by the dropped frames find an empty list if they call
    // back into the scheduler.
    auto stopping = std::move(running_);
    running_.clear();
    for (const auto& state : stopping)
        state->Stop();
}

std::size_t CoroutineScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(),
                                                  [](const auto& state) { return !state->finished(); }));
}

}  // namespace engine
