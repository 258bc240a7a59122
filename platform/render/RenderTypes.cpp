// Gives the render components the names scenes use for them and registers the loaders of materials,
// volume profiles and meshes (JSON files of the content folder, by path; built-in meshes by key) and of
// textures (image files by path, built-in textures by key), when the platform library is
// loaded.
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/TextAsset.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/FlareLayer.h"
#include "platform/render/camera/OrbitAxes.h"
#include "platform/render/camera/Skybox.h"
#include "platform/render/camera/VirtualCamera.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/materials/Texture.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/mesh/PrimitiveMeshes.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "platform/render/volumes/VolumeProfile.h"

namespace engine {
namespace {

// An asset type read from the content file its address names.
template <class T>
void RegisterContentFileLoader() {
    AssetRegistry::Register<T>([](const AssetAddress& address) {
        return T::Load(ContentFolder::RequireFile(TextAsset::RequirePath(address)));
    });
}

const bool renderTypesRegistered = [] {
    RegisterType<Camera>("Camera");
    RegisterType<Skybox>("Skybox");
    RegisterType<FlareLayer>("FlareLayer");
    RegisterType<VirtualCamera>("VirtualCamera");
    RegisterType<OrbitAxes>("OrbitAxes");
    RegisterType<ParticleSystem>("ParticleSystem");
    RegisterType<LineRenderer>("LineRenderer");
    RegisterType<Renderer>("Renderer");
    RegisterType<MeshRenderer>("MeshRenderer");
    RegisterType<SpriteRenderer>("SpriteRenderer");
    RegisterType<Light>("Light");
    RegisterType<MeshFilter>("MeshFilter");
    RegisterType<Material>("Material");
    RegisterContentFileLoader<Material>();
    RegisterType<VolumeProfile>("VolumeProfile");
    RegisterContentFileLoader<VolumeProfile>();
    AssetRegistry::Register<Mesh>([](const AssetAddress& address) {
        if (address.kind == AssetAddress::Kind::Path)
            return Mesh::Load(ContentFolder::RequireFile(address.text));
        if (auto builtIn = PrimitiveMeshes::Find(address.text))
            return builtIn;
        throw AssetError("no built-in mesh " + address.Describe() +
                         " (Cube, Sphere, Capsule, Cylinder, Plane, Quad)");
    });
    AssetRegistry::RegisterObject<Texture>(Texture::Load);
    return true;
}();

}  // namespace
}  // namespace engine
