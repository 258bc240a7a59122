#pragma once

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Transform;
}

namespace brenloch {

// Makes one of its prefabs, chosen at random, at the origin and hops it over to the target. A lifetime
// above -1 destroys the made object after that many seconds; -1 (or less) keeps it. Clear destroys the
// last one made.
class JumpSpawner : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(JumpSpawner);

    void Spawn();
    void Clear();

    const engine::Ref<engine::GameObject>& current() const { return current_; }

    std::vector<engine::Ref<engine::GameObject>> prefabs;
    engine::Ref<engine::Transform> origin;
    engine::Ref<engine::Transform> target;
    float duration = 1.0f;
    float jumpPower = 2.0f;
    int jumps = 1;
    float delay = 0.0f;
    float lifetime = -1.0f;

private:
    engine::Ref<engine::GameObject> current_;
};

}  // namespace brenloch
