#pragma once

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Transform;
}

namespace brenloch {

class Health;

// Scatters 3 to 6 pieces of debris within the radius of the centre each time the watched health dies,
// while it is enabled.
class DebrisBurst : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(DebrisBurst);

    static constexpr int kFewestPieces = 3;
    static constexpr int kMostPieces = 6;

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Transform> centre;
    float radius = 0.0f;
    engine::Ref<Health> health;
    engine::Ref<engine::GameObject> debris;

private:
    void Burst(Health& died);

    engine::Ref<Health> watched_;
    int handler_ = 0;
};

}  // namespace brenloch
