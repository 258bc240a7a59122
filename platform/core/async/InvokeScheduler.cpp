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

void InvokeScheduler::RunDue(double now) {
    std::vector<Pending> due;
    std::copy_if(pending_.begin(), pending_.end(), std::back_inserter(due),
                 [&, frame = Time::frameCount()](const Pending& call) {
                     return call.dueTime <= now && call.previousFrame != frame;
                 });
    Run(std::move(due));
}

void InvokeScheduler::RunImmediate() {
    std::vector<Pending> immediate;
    std::copy_if(pending_.begin(), pending_.end(), std::back_inserter(immediate),
                 [](const Pending& call) { return call.immediate; });
    Run(std::move(immediate));
}

void InvokeScheduler::Run(std::vector<Pending> chosen) {
    std::sort(chosen.begin(), chosen.end(), [](const Pending& a, const Pending& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.sequence < b.sequence;
    });
    for (const Pending& call : chosen) {
        // An earlier call of this pass may have cancelled this one or destroyed its target.
        auto still = std::find_if(pending_.begin(), pending_.end(),
                                  [&](const Pending& pending) { return pending.sequence == call.sequence; });
        if (still == pending_.end())
            continue;
        pending_.erase(still);
        // Due again before the call, so the call can cancel its own repeats.
        if (call.repeatRate > 0.0)
            Queue(*call.target, *call.method, call.dueTime + call.repeatRate, call.repeatRate, false,
                  Time::frameCount());
        RunGuarded(call.target, [&] { call.method->call(*call.target, {}); });
    }
}

}  // namespace engine
