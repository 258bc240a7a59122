#pragma once

#include <string_view>
#include <vector>

namespace engine {

class MonoBehaviour;
struct MethodInfo;

// Delayed calls of methods by name, due in game time. They fire whatever the state of the target's
// game object, in due order, and are dropped when the target is destroyed. A repeating call is due again
// `repeatRate` seconds after each due time until it is cancelled.
class InvokeScheduler {
public:
    void Add(MonoBehaviour& target, const MethodInfo& method, double dueTime, double repeatRate = 0.0);
    void Cancel(const MonoBehaviour& target);
    void Cancel(const MonoBehaviour& target, std::string_view methodName);
    bool IsPending(const MonoBehaviour& target, std::string_view methodName) const;
    // Calls those due by game time `now`, each once; calls added or due again meanwhile wait for the
    // next pass.
    void RunDue(double now);
    void Clear() { pending_.clear(); }

private:
    struct Pending {
        MonoBehaviour* target;
        const MethodInfo* method;
        double dueTime;
        long sequence;
        double repeatRate;
    };

    std::vector<Pending> pending_;
    long nextSequence_ = 0;
};

}  // namespace engine
