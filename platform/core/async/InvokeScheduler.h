#pragma once

#include <string_view>
#include <vector>

#include "platform/core/memory/KeptVector.h"

namespace engine {

class MonoBehaviour;
struct MethodInfo;

// Delayed calls of methods by name, due in game time. They fire whatever the state of the target's
// game object, in due order, and are dropped when the target is destroyed. A repeating call is due again
// `repeatRate` seconds after each due time until it is cancelled. A call made without delay runs in the
// next pass: before the Updates when made before them (in Awake or Start, say), right after them when
// made in an Update, else after the LateUpdates, before the frame is drawn.
class InvokeScheduler {
public:
    // A delay of 0 or less is no delay.
    void Add(MonoBehaviour& target, const MethodInfo& method, double now, double delay,
             double repeatRate = 0.0);
    void Cancel(const MonoBehaviour& target);
    void Cancel(const MonoBehaviour& target, std::string_view methodName);
    bool IsPending(const MonoBehaviour& target, std::string_view methodName) const;
    // Calls those due by game time `now`, each once; calls added or due again meanwhile wait for the
    // next pass.
    void RunDue(double now);
    // The passes before the Updates and after the LateUpdates: the calls made without delay.
    void RunImmediate();
    void Clear() { pending_.clear(); }

private:
    struct Pending {
        MonoBehaviour* target;
        const MethodInfo* method;
        double dueTime;
        long sequence;
        double repeatRate;
        bool immediate;
        // The frame of the call before this repeat; a repeating call comes at most once a frame.
        int previousFrame;
    };

    void Queue(MonoBehaviour& target, const MethodInfo& method, double dueTime, double repeatRate,
               bool immediate, int previousFrame = -1);
    // Calls the pending calls that `chooses` picks, in due order, each once.
    template <class Choice>
    void Run(const Choice& chooses);

    // In the order they were queued.
    std::vector<Pending> pending_;
    // The calls of the running pass, kept for the next one.
    KeptVector<Pending> chosen_;
    long nextSequence_ = 0;
};

}  // namespace engine
