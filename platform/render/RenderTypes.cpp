// Gives the render components the names scenes use for them and registers the loaders of materials
// and meshes (JSON files of the content folder, by path), when the platform library is loaded.
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/TextAsset.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OrbitAxes.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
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
    RegisterType<MeshRenderer>("MeshRenderer");
    RegisterType<SpriteRenderer>("SpriteRenderer");
    RegisterType<MeshFilter>("MeshFilter");
    RegisterType<Material>("Material");
    AssetRegistry::Register<Material>([](const AssetAddress& address) {
        return Material::Load(ContentFolder::RequireFile(TextAsset::RequirePath(address)));
    });
    AssetRegistry::Register<Mesh>([](const AssetAddress& address) {
        return Mesh::Load(ContentFolder::RequireFile(TextAsset::RequirePath(address)));
    });
    return true;
}();

}  // namespace
}  // namespace engine
