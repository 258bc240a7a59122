#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// Names the navigation area of the ground its object's colliders make (NavAreaTable); without one the
// ground is "Walkable".
class NavMeshArea : public MonoBehaviour {
public:
    ENGINE_REFLECTED(NavMeshArea);

    std::string area = "Walkable";
};

}  // namespace engine
