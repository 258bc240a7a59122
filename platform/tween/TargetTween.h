#pragma once

#include <memory>
#include <utility>

#include "platform/core/object/Ref.h"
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

    // Core is ValueTween<T> or a class derived from it; extra are its arguments after the duration.
    template <class T, class Core = ValueTween<T>, class... Extra>
    static Tween Make(Target& target, Access<T> access, const T& end, float duration, Extra&&... extra) {
        Ref<Target> life(target);
        auto core = std::make_shared<Core>(GetterOf(life, access.read), SetterOf(life, access.write), end,
                                           duration, std::forward<Extra>(extra)...);
        core->SetTarget(&target, [life] { return life != nullptr; });
        TweenManager::Main().Add(core);
        return Tween(std::move(core));
    }

private:
    template <class T>
    static typename ValueTween<T>::Getter GetterOf(Ref<Target> target, T (*read)(const Target&)) {
        return [target, read] { return target ? read(*target) : T{}; };
    }

    template <class T>
    static typename ValueTween<T>::Setter SetterOf(Ref<Target> target, void (*write)(Target&, const T&)) {
        return [target, write](const T& value) {
            if (target) {
                write(*target, value);
            }
        };
    }
};

}  // namespace engine
