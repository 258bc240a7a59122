#pragma once

#include <string>
#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// One effect a surface probe places: a pooled copy of the prefab laid on the surface, and a sound.
struct SurfaceEffect {
    ENGINE_REFLECTED(SurfaceEffect);

    std::string sound;
    engine::Ref<engine::GameObject> prefab;
    // Copies of the prefab made so far; an inactive one is reused before a new one is made. The copies
    // deactivate themselves when they are done.
    std::vector<engine::Ref<engine::GameObject>> pool;

    // Lays an effect just above `point`, flat on the surface and pointing where `reference` faces, and
    // plays the sound there. Without a prefab it logs an error and places nothing.
    void Place(engine::Vector3 point, const engine::Vector3& normal, const engine::Transform& reference);

private:
    engine::GameObject* FindIdle();
};

}  // namespace brenloch
