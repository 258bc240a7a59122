#pragma once

#include "platform/core/object/Ref.h"

namespace engine {

// Binds a value tween to one property of an engine object, read and written through plain functions
// of the object. Once the object is destroyed the tween reads a default value and writes nothing.
template <class Target, class T>
class TargetBinding {
public:
    using Reader = T (*)(const Target&);
    using Writer = void (*)(Target&, const T&);
    // The tween ends silently once its object is destroyed.
    static constexpr bool watchesTarget = true;

    TargetBinding(Target& target, Reader read, Writer write) : target_(target), read_(read), write_(write) {}

    T Read() const { return target_ ? read_(*target_) : T{}; }
    void Write(const T& value) const {
        if (target_) {
            write_(*target_, value);
        }
    }
    bool TargetAlive() const { return target_ != nullptr; }

private:
    Ref<Target> target_;
    Reader read_;
    Writer write_;
};

}  // namespace engine
