#pragma once

#include <string_view>
#include <vector>

namespace engine {

class MonoBehaviour;
struct MethodInfo;

// Delayed calls of methods by name, due in game time. They fire whatever the state of the target's
// game object, in due order, and are dropped when the target is destroyed.
class InvokeScheduler {
public:
    void Add(MonoBehaviour& target, const MethodInfo& method, double dueTime);
    void Cancel(const MonoBehaviour& target);
    void Cancel(const MonoBehaviour& target, std::string_view methodName);
    bool IsPending(const MonoBehaviour& target, std::string_view methodName) const;
    // Calls those due by game time `now`; calls added meanwhile wait for the next pass.
    void RunDue(double now);
    void Clear() { pending_.clear(); }

private:
    struct Pending {
        MonoBehaviour* target;
        const MethodInfo* method;
        double dueTime;
        long sequence;
    };

    std::vector<Pending> pending_;
    long nextSequence_ = 0;
};

}  // namespace engine
