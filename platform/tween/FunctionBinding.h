#pragma once

#include <functional>
#include <utility>

namespace engine {

// Binds a value tween to its value through a getter and a setter given as functions.
template <class T>
class FunctionBinding {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Whether the tween ends once what it binds to is gone: functions have no owner to watch.
    static constexpr bool watchesTarget = false;

    FunctionBinding(Getter getter, Setter setter) : setter_(std::move(setter)), getter_(std::move(getter)) {}

    T Read() const { return getter_(); }
    void Write(const T& value) const { setter_(value); }
    bool TargetAlive() const { return true; }

private:
    // The setter runs on every update, the getter only at the start.
    Setter setter_;
    Getter getter_;
};

}  // namespace engine
