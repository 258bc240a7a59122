#pragma once

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/fsm/FsmStateAction.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

// Base of the actions that work on one component of a target object: it keeps the last object and
// its T, and looks the component up again only when the object changed or the component is gone.
template <class T>
class ComponentAction : public engine::FsmStateAction {
protected:
    enum class MissingComponent { Warn, Quiet };

    // Whether a T of the object is cached; false for no object, and when the object has no T, with a
    // warning unless told to stay quiet.
    bool UpdateCache(const engine::Ref<engine::GameObject>& gameObject,
                     MissingComponent missing = MissingComponent::Warn) {
        if (gameObject == nullptr)
            return false;
        if (cachedObject_ != gameObject || cachedComponent_ == nullptr) {
            cachedObject_ = gameObject;
            cachedComponent_ = gameObject->GetComponent<T>();
            if (cachedComponent_ == nullptr && missing == MissingComponent::Warn)
                LogWarning(TextRules::Concat({"missing component ", engine::TypeRegistry::Of<T>().name(),
                                              " on ", gameObject->name()}));
        }
        return cachedComponent_ != nullptr;
    }

    const engine::Ref<T>& cachedComponent() const { return cachedComponent_; }

private:
    engine::Ref<engine::GameObject> cachedObject_;
    engine::Ref<T> cachedComponent_;
};

}  // namespace brenloch
