/*
 * Keeps the delayed method calls in one list and runs those a pass picks. Add turns a delay into
 * an absolute due time, and both passes go through Run, which copies the chosen calls, sorts them
 * by due time and looks each up again in the list before calling it. The list stays sorted by
 * sequence number, since calls are appended with rising numbers and erasing keeps the order; the
 * lookup depends on that.
 */
#include "platform/core/async/InvokeScheduler.h"

#include <algorithm>
#include <iterator>

#include "platform/core/loop/RunGuarded.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/MethodInfo.h"

namespace engine {

void InvokeScheduler::Add(MonoBehaviour& target, const MethodInfo& method, double now, double delay,
                          double repeatRate) {
    // Written as a negation so that a NaN delay also counts as none.
    const bool immediate = !(delay > 0.0);
    Queue(target, method, immediate ? now : now + delay, repeatRate, immediate);
}

void InvokeScheduler::Queue(MonoBehaviour& target, const MethodInfo& method, double dueTime,
                            double repeatRate, bool immediate, int previousFrame) {
    pending_.push_back({&target, &method, dueTime, nextSequence_++, repeatRate, immediate, previousFrame});
}

void InvokeScheduler::Cancel(const MonoBehaviour& target) {
    std::erase_if(pending_, [&](const Pending& call) { return call.target == &target; });
}

void InvokeScheduler::Cancel(const MonoBehaviour& target, std::string_view methodName) {
    std::erase_if(pending_, [&](const Pending& call) {
        return call.target == &target && call.method->name == methodName;
    });
}

bool InvokeScheduler::IsPending(const MonoBehaviour& target, std::string_view methodName) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& call) {
        return call.target == &target && call.method->name == methodName;
    });
}

// A repeat queued in this frame is held back by its previousFrame. With a rate of 0.01 and frames
// 0.05 apart it still runs once a frame, and its due time falls further behind.
void InvokeScheduler::RunDue(double now) {
    Run([&, frame = Time::frameCount()](const Pending& call) {
        return call.dueTime <= now && call.previousFrame != frame;
    });
}

void InvokeScheduler::RunImmediate() {
    Run([](const Pending& call) { return call.immediate; });
}

template <class Choice>
void InvokeScheduler::Run(const Choice& chooses) {
    auto borrowed = chosen_.Borrow();
    std::vector<Pending>& chosen = *borrowed;
    std::copy_if(pending_.begin(), pending_.end(), std::back_inserter(chosen), chooses);
    // Calls due at the same time run in the order they were queued.
    std::sort(chosen.begin(), chosen.end(), [](const Pending& a, const Pending& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.sequence < b.sequence;
    });
    for (const Pending& call : chosen) {
        // An earlier call of this pass may have cancelled this one or destroyed its target. The pending
        // calls stay in the order they were queued, which is their sequence.
        auto still = std::lower_bound(
            pending_.begin(), pending_.end(), call.sequence,
            [](const Pending& pending, long sequence) { return pending.sequence < sequence; });
        if (still == pending_.end() || still->sequence != call.sequence)
            continue;
        // Erased before the call, as the call may change the list and leave the iterator invalid.
        // A repeat counts from the due time, not from now: due at 1.0 with a rate of 0.5 and run
        // at 1.02, it is next due at 1.5.
        pending_.erase(still);
        // Due again before the call, so the call can cancel its own repeats.
        if (call.repeatRate > 0.0)
            Queue(*call.target, *call.method, call.dueTime + call.repeatRate, call.repeatRate, false,
                  Time::frameCount());
        RunGuarded(call.target, [&] { call.method->call(*call.target, {}); });
    }
}

}  // namespace engine
