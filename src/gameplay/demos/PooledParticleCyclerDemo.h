#pragma once

#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/demos/ParticleCyclerDemo.h"

namespace brenloch {

// A particle cycler that makes every effect once at awake, under itself and hidden, and shows and hides
// those instances instead of creating and destroying them.
class PooledParticleCyclerDemo : public ParticleCyclerDemo {
public:
    ENGINE_REFLECTED(PooledParticleCyclerDemo);

    void Awake() override;

    const std::vector<engine::Ref<engine::GameObject>>& instances() const { return instances_; }

protected:
    engine::Ref<engine::GameObject> ShowCurrent() override;
    void PutAway(engine::GameObject& shown) override;
    void RegisterWith(OrbitCameraDemo& camera) override;

private:
    std::vector<engine::Ref<engine::GameObject>> instances_;
};

}  // namespace brenloch
