/*
 * Flattens the world's object hierarchy into plain lists that a frame can draw from. Gather
 * empties the lists and sends each root down through Visit, which recurses depth first, sorts an
 * object's components by the kind KindOf gives them, and hands the object's renderer to
 * AddRendererDraws once all its components have been seen. That last step turns a renderer into
 * MeshDraw values, one for a sprite or one for each submesh that has a material slot. Apart from
 * the renderers, the lists hold plain pointers, so they must not be read after the objects they
 * point to are gone.
 */
#include "platform/render/gl/FrameScene.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/object/World.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/mesh/PrimitiveMeshes.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SpriteRenderer.h"

namespace engine {

void FrameScene::Gather() {
    cameras.clear();
    lights.clear();
    meshes.clear();
    lines.clear();
    particles.clear();
    renderers.clear();
    for (const Transform* root : World::Current().roots()) {
        // Skipping a root skips its whole subtree, because children are reached only through their
        // parent's Visit.
        if (root->gameObject().sceneHandle() != World::kPrefabScene)
            Visit(*root);
    }
    // A total order: std::sort needs no buffer, as std::stable_sort would.
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // Cameras with depths 0, -1, 0 and ids 12, 30, 8 come out as 30, 8, 12: the lowest depth
        // first, then the lower id.
        if (a->depth() != b->depth())
            return a->depth() < b->depth();
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

// The key is the type_info of the component's dynamic class, so the casts run only the first time
// a class is met and later components of that class cost one lookup.
FrameScene::Kind FrameScene::KindOf(const Component& component) {
    const auto known = kinds_.find(&typeid(component));
    if (known != kinds_.end())
        return known->second;
    Kind kind = Kind::None;
    // A cast also accepts subclasses, so a class derived from Light counts as a Light. The first
    // match wins, which makes the order matter for a class that would pass more than one test.
    if (dynamic_cast<const MeshFilter*>(&component) != nullptr)
        kind = Kind::MeshFilter;
    else if (dynamic_cast<const Camera*>(&component) != nullptr)
        kind = Kind::Camera;
    else if (dynamic_cast<const Light*>(&component) != nullptr)
        kind = Kind::Light;
    else if (dynamic_cast<const MeshRenderer*>(&component) != nullptr)
        kind = Kind::MeshRenderer;
    else if (dynamic_cast<const SpriteRenderer*>(&component) != nullptr)
        kind = Kind::SpriteRenderer;
    else if (dynamic_cast<const LineRenderer*>(&component) != nullptr)
        kind = Kind::Line;
    else if (dynamic_cast<const ParticleSystem*>(&component) != nullptr)
        kind = Kind::Particles;
    // Kind::None is stored as well; otherwise the classes the frame ignores would go through all
    // the casts each time.
    kinds_.emplace(&typeid(component), kind);
    return kind;
}

void FrameScene::Visit(const Transform& transform) {
    const GameObject& owner = transform.gameObject();
    // Returning here also leaves out the children, which cannot be active in the hierarchy under
    // an inactive parent.
    if (!owner.activeInHierarchy())
        return;
    // The renderer and the filter are only noted in the loop, since either may come first among
    // the components.
    Renderer* drawn = nullptr;
    Ref<const MeshFilter> filter;
    for (const auto& component : owner.components()) {
        const Kind kind = KindOf(*component);
        if (kind == Kind::None)
            continue;
        if (kind == Kind::MeshFilter) {
            // The first mesh filter is kept and later ones are ignored. It is taken before the
            // enabled test below, which applies to behaviours only.
            if (filter == nullptr)
                filter = Ref<const MeshFilter>(static_cast<const MeshFilter*>(component.get()));
            continue;
        }
        // The other kinds are all behaviours.
        if (!static_cast<const Behaviour&>(*component).enabled())
            continue;
        // The static casts below are unchecked, so each case must cast to the class, or a base of
        // the class, that KindOf tested for that kind.
        switch (kind) {
            case Kind::Camera:
                cameras.push_back(static_cast<Camera*>(component.get()));
                break;
            case Kind::Light:
                lights.push_back(static_cast<Light*>(component.get()));
                break;
            case Kind::MeshRenderer:
            case Kind::SpriteRenderer:
                // With several enabled renderers on one object the last one replaces the others,
                // so an object adds at most one entry to renderers.
                drawn = static_cast<Renderer*>(component.get());
                break;
            case Kind::Line:
                lines.push_back(static_cast<LineRenderer*>(component.get()));
                break;
            case Kind::Particles:
                if (auto* system = static_cast<ParticleSystem*>(component.get()); system->particleCount())
                    particles.push_back(system);
                break;
            default:
                break;
        }
    }
    if (drawn != nullptr) {
        renderers.emplace_back(drawn);
        AddRendererDraws(*drawn, owner, filter.get());
    }
    for (int child = 0; child < transform.childCount(); ++child)
        Visit(transform.GetChild(child));
}

namespace {

const Material kFrameUnsetMaterial;

// How `material` draws a mesh: its colour, main texture and what its shader makes of them.
MeshDraw DrawOfMaterial(const Material& material) {
    MeshDraw draw;
    draw.color = material.color;
    draw.texture = material.mainTexture().get();
    // Colour alpha alone is enough to blend: a Lit material with alpha 0.5 gives a draw that is
    // both transparent and lit. Alpha inside the texture is not looked at.
    draw.transparent = material.shader == MaterialShader::Transparent || material.color.a < 1.0f;
    draw.lit = material.shader == MaterialShader::Lit || material.shader == MaterialShader::Transparent;
    if (material.shader == MaterialShader::Water) {
        draw.water = true;
        draw.reflection = material.GetTexture(kWaterReflectionTexture).get();
        // The material's own offset takes precedence; the global one moves the water of materials
        // that do not set it.
        draw.waves = material.HasProperty(kWaterWaveOffset) ? material.GetVector(kWaterWaveOffset)
                                                            : Shader::GetGlobalVector(kWaterWaveOffset);
    }
    return draw;
}

}  // namespace

void FrameScene::AddRendererDraws(const Renderer& renderer, const GameObject& owner,
                                  const MeshFilter* filter) {
    const Material* first = renderer.drawnMaterial(0);
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        const Color tint = first != nullptr ? first->color : Color::white();
        const Mesh& quad = *PrimitiveMeshes::Get(PrimitiveType::Quad);
        // The values are positional and follow the field order of MeshDraw, ending with
        // transparent true and lit false. A field inserted before those would shift them; the
        // water fields keep their defaults.
        meshes.push_back({&quad, 0, first != nullptr ? first->GetTexture("_MainTex").get() : nullptr,
                          sprite->color * tint, owner.transform().localToWorldMatrix(), renderer.bounds(),
                          owner.layer(), true, false});
        return;
    }
    // A renderer without a mesh adds no draws, yet it stays in renderers, where Visit has already
    // put it.
    if (filter == nullptr || filter->sharedMesh() == nullptr)
        return;
    const Mesh& mesh = *filter->sharedMesh();
    const Matrix4x4 model = owner.transform().localToWorldMatrix();
    const Bounds bounds = renderer.bounds();
    // The shorter of the two counts decides: three materials on two submeshes give two draws, and
    // one material on three submeshes draws submesh 0 alone.
    const int submeshes = std::min(static_cast<int>(renderer.drawnMaterialCount()), mesh.subMeshCount());
    for (int submesh = 0; submesh < submeshes; ++submesh) {
        const Material* material = renderer.drawnMaterial(static_cast<std::size_t>(submesh));
        meshes.push_back(DrawOfMaterial(material != nullptr ? *material : kFrameUnsetMaterial));
        // The reference is taken anew on each pass because the next push_back may move the
        // vector's elements.
        MeshDraw& draw = meshes.back();
        draw.mesh = &mesh;
        draw.submesh = submesh;
        draw.model = model;
        draw.bounds = bounds;
        draw.layer = owner.layer();
    }
}

}  // namespace engine
