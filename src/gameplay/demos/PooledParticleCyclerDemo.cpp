/*
 * Keeps one hidden instance per list entry and swaps creation and destruction for switching them
 * on and off. Awake fills instances_ in the order of effects, and the inherited Play and Restart
 * then reach the instances through the overridden ShowCurrent and PutAway, with current as the
 * index into both lists.
 */
#include "src/gameplay/demos/PooledParticleCyclerDemo.h"

#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/gameplay/demos/OrbitCameraDemo.h"

namespace brenloch {

void PooledParticleCyclerDemo::Reflect(engine::TypeBuilder<PooledParticleCyclerDemo>& type) {
    type.Inherits<ParticleCyclerDemo>();
}
ENGINE_REFLECTION(PooledParticleCyclerDemo);

void PooledParticleCyclerDemo::Awake() {
    ParticleCyclerDemo::Awake();
    for (const engine::Ref<engine::GameObject>& effect : effects) {
        engine::Ref<engine::GameObject> instance;
        if (effect != nullptr) {
            instance =
                Instantiate(*effect, transform().position(), engine::Quaternion::identity(), &transform());
            instance->SetActive(false);
        }
        // An empty entry is stored too, so that instances_ and effects keep the same indices.
        instances_.push_back(instance);
    }
}

engine::Ref<engine::GameObject> PooledParticleCyclerDemo::ShowCurrent() {
    // Entries added to effects after Awake have no instance: with 3 made, current 3 shows nothing.
    if (CurrentEffect() == nullptr || current >= static_cast<int>(instances_.size()))
        return {};
    const engine::Ref<engine::GameObject> instance = instances_[static_cast<std::size_t>(current)];
    if (instance != nullptr)
        instance->SetActive(true);
    return instance;
}

void PooledParticleCyclerDemo::PutAway(engine::GameObject& shown) {
    shown.SetActive(false);
}

void PooledParticleCyclerDemo::RegisterWith(OrbitCameraDemo& camera) {
    camera.RegisterPooledCycler(*this);
}

}  // namespace brenloch
