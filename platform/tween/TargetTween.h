#pragma once

#include <utility>

#include "platform/core/memory/BlockPoolAllocator.h"
#include "platform/tween/TargetBinding.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace engine {

// Makes tweens of one property of an engine object (a transform, a canvas group, a graphic): the
// property is read and written through plain functions of the object, the object is the tween's target
// for the manager's target operations, and the tween ends silently once the object is destroyed.
template <class Target>
class TargetTween {
public:
    template <class T>
    struct Access {
        T (*read)(const Target&);
        void (*write)(Target&, const T&);
    };
    template <class T>
    using Core = ValueTween<T, TargetBinding<Target, T>>;

    // Made is Core<T> or a class derived from it; extra are its arguments after the duration.
    template <class T, class Made = Core<T>, class... Extra>
    static Tween Make(Target& target, Access<T> access, const T& end, float duration, Extra&&... extra) {
        auto core = MakePooledShared<Made>(TargetBinding<Target, T>(target, access.read, access.write), end,
                                           duration, std::forward<Extra>(extra)...);
        core->SetTarget(&target);
        TweenManager::Main().Add(core);
        return Tween(std::move(core));
    }
};

}  // namespace engine
