#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/object/LifecycleCallback.h"

namespace engine {

class MonoBehaviour;

// The behaviours that receive one per-frame message, in the order they joined. Removal leaves a hole
// that is closed before the next pass, so behaviours may join, leave or be destroyed during a pass; those
// that join during a pass first get the message in the next one.
class BehaviourList {
public:
    explicit BehaviourList(LifecycleCallback callback);

    void Add(MonoBehaviour& behaviour);
    void Remove(MonoBehaviour& behaviour);
    void Clear();
    std::size_t size() const { return items_.size() - holes_; }
    LifecycleCallback callback() const { return callback_; }

    template <class F>
    void ForEach(F&& send) {
        if (passes_ == 0 && holes_ != 0)
            Compact();
        ++passes_;
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i) {
            MonoBehaviour* behaviour = items_[i];
            if (behaviour == nullptr)
                continue;
            try {
                send(*behaviour);
            } catch (...) {
                LogFailure(*behaviour);
            }
        }
        --passes_;
    }

private:
    // Logs the exception being handled with the behaviour's name (kept off the dispatch path).
    static void LogFailure(const MonoBehaviour& behaviour);
    int& SlotOf(MonoBehaviour& behaviour) const;
    void Compact();

    LifecycleCallback callback_;
    std::vector<MonoBehaviour*> items_;
    std::size_t holes_ = 0;
    int passes_ = 0;
};

}  // namespace engine
