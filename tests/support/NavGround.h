#pragma once

#include <string>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/physics/colliders/BoxCollider.h"

namespace brenloch::test {

// Static boxes the navigation mesh is built from.
class NavGround {
public:
    // A solid static box centred at `centre`; a non-empty `area` tags it with that navigation area.
    static engine::Ref<engine::BoxCollider> Box(const std::string& name, const engine::Vector3& centre,
                                                const engine::Vector3& size, const std::string& area = {});
    // A floor slab whose top is at y = 0, centred on (x, z).
    static engine::Ref<engine::BoxCollider> Floor(const std::string& name, float x, float z, float width,
                                                  float depth, const std::string& area = {});
};

}  // namespace brenloch::test
