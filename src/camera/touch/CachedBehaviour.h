#pragma once

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/object/Transform.h"

namespace brenloch {

// A component that keeps its transform and game object at hand. Each is looked up on first use and
// again whenever the kept one has been destroyed; a subclass may put another transform in its place.
class CachedBehaviour : public engine::MonoBehaviour {
public:
    engine::Transform& cachedTransform() const {
        if (cachedTransform_ == nullptr)
            cachedTransform_ = &transform();
        return *cachedTransform_;
    }
    engine::GameObject& cachedGameObject() const {
        if (cachedGameObject_ == nullptr)
            cachedGameObject_ = &gameObject();
        return *cachedGameObject_;
    }

protected:
    void SetCachedTransform(engine::Transform& replacement) { cachedTransform_ = &replacement; }

private:
    mutable engine::Ref<engine::Transform> cachedTransform_;
    mutable engine::Ref<engine::GameObject> cachedGameObject_;
};

}  // namespace brenloch
