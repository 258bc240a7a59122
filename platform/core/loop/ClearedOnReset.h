#pragma once

#include "platform/core/loop/Engine.h"

namespace engine {

// State a whole class shares for the run (a registry, a cache, the current host), given back its first
// value whenever the engine resets, so nothing of one run reaches the next. Kept as a function-local
// static, it is made and hooked on first use:
//
//     static engine::ClearedOnReset<std::vector<Ref<Point>>> points;
//     return *points;
template <class T>
class ClearedOnReset {
public:
    ClearedOnReset() {
        Engine::Get().AddResetHook([this] { value_ = T{}; });
    }
    ClearedOnReset(const ClearedOnReset&) = delete;
    ClearedOnReset& operator=(const ClearedOnReset&) = delete;

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_{};
};

}  // namespace engine
