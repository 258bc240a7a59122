/*
 * Registers the mesh build settings with reflection under their member names. They are bound as
 * plain members, without setters, so changing one does not by itself request a rebuild through
 * this class.
 */
#include "platform/nav/NavMeshBuildSettings.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/layers/LayerMaskCodec.h"

namespace engine {

void NavMeshBuildSettings::Reflect(TypeBuilder<NavMeshBuildSettings>& type) {
    type.Field("agentRadius", &NavMeshBuildSettings::agentRadius)
        .Field("agentHeight", &NavMeshBuildSettings::agentHeight)
        .Field("agentClimb", &NavMeshBuildSettings::agentClimb)
        .Field("agentSlope", &NavMeshBuildSettings::agentSlope)
        .Field("cellSize", &NavMeshBuildSettings::cellSize)
        .Field("layers", &NavMeshBuildSettings::layers);
}
ENGINE_REFLECTION(NavMeshBuildSettings);

}  // namespace engine
