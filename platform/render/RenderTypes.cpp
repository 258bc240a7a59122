// Gives the render components the names scenes use for them, when the platform library is loaded.
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/OrbitAxes.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/VirtualCamera.h"

namespace engine {
namespace {

const bool renderTypesRegistered = [] {
    RegisterType<Camera>("Camera");
    RegisterType<VirtualCamera>("VirtualCamera");
    RegisterType<OrbitAxes>("OrbitAxes");
    RegisterType<ParticleSystem>("ParticleSystem");
    RegisterType<LineRenderer>("LineRenderer");
    RegisterType<Renderer>("Renderer");
    return true;
}();

}  // namespace
}  // namespace engine
