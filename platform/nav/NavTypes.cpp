// Gives the navigation components the names scenes use for them, when the platform library is loaded.
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/nav/NavMeshBuildSettings.h"

namespace engine {
namespace {

const bool registered = [] {
    RegisterType<NavMeshBuildSettings>("NavMeshBuildSettings");
    RegisterType<NavMeshArea>("NavMeshArea");
    RegisterType<NavMeshAgent>("NavMeshAgent");
    return true;
}();

}  // namespace
}  // namespace engine
