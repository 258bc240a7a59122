#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"

namespace engine {

// How the scene's navigation mesh is built: the agent it is walked by (radius, height, the step it can
// climb, the steepest slope in degrees), the voxel size and the layers whose static, solid colliders
// make the ground. A scene without one builds with these defaults.
class NavMeshBuildSettings : public MonoBehaviour {
public:
    ENGINE_REFLECTED(NavMeshBuildSettings);

    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.1667f;
    LayerMask layers = ~0;
};

}  // namespace engine
