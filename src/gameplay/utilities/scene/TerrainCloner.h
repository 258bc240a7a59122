#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Terrain;
}

namespace brenloch {

// An authoring command: makes a copy of the source terrain (new data equal to the source's, its own
// terrain and collider on it) standing at the position.
class TerrainCloner : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(TerrainCloner);

    static constexpr const char* kCloneSuffix = " (Clone)";

    // The new object, or null (with an error logged) without a source or its data.
    engine::Ref<engine::GameObject> Clone();

    engine::Ref<engine::Terrain> source;
    engine::Vector3 position;
};

}  // namespace brenloch
