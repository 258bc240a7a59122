/*
 * Switches a renderer between the shared materials and its own copies, with instanced_ deciding
 * which list the reading methods use. The copies are made once, by materials(), and SetMainColor
 * goes through it; drawnMaterial and mainColor pick a list without copying.
 */
#include "platform/render/renderers/Renderer.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/mesh/MeshFilter.h"

namespace engine {
void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    sharedMaterials_ = std::move(materials);
    materials_.clear();
    // With the flag left set, drawnMaterial would keep reading the emptied instance list and
    // return nullptr for every index.
    instanced_ = false;
}

std::vector<Material>& Renderer::materials() {
    if (!instanced_) {
        materials_.clear();
        for (const std::shared_ptr<Material>& shared : sharedMaterials_) {
            Material& instance = materials_.emplace_back(shared != nullptr ? *shared : Material());
            instance.name += " (Instance)";
        }
        instanced_ = true;
    }
    return materials_;
}

void Renderer::SetMaterials(std::vector<Material> materials) {
    materials_ = std::move(materials);
    instanced_ = true;
}

void Renderer::ReadMaterials(std::vector<Material> materials) {
    materials_ = std::move(materials);
    // An empty list leaves the shared materials in use, whereas after SetMaterials an empty list
    // means drawing with none.
    instanced_ = !materials_.empty();
}

const Material* Renderer::drawnMaterial(std::size_t index) const {
    if (instanced_)
        return index < materials_.size() ? &materials_[index] : nullptr;
    return index < sharedMaterials_.size() ? sharedMaterials_[index].get() : nullptr;
}

Color Renderer::mainColor(std::size_t index) const {
    if (instanced_)
        return index < materials_.size() ? materials_[index].color : Color::white();
    return index < sharedMaterials_.size() && sharedMaterials_[index] != nullptr
               ? sharedMaterials_[index]->color
               : Color::white();
}

void Renderer::SetMainColor(std::size_t index, const Color& color) {
    // The copies are made before the index is checked, so even an index outside the list leaves
    // the renderer instanced.
    std::vector<Material>& instances = materials();
    if (index < instances.size())
        instances[index].color = color;
}

Bounds Renderer::bounds() const {
    const Ref<MeshFilter> filter = gameObject().GetComponent<MeshFilter>();
    const Transform& place = transform();
    if (filter == nullptr || filter->sharedMesh() == nullptr)
        return Bounds(place.position(), Vector3{});
    const Bounds& local = filter->sharedMesh()->bounds();
    const Vector3 low = local.min();
    const Vector3 high = local.max();
    Bounds world(place.TransformPoint(low), Vector3{});
    // Bits 0, 1 and 2 of corner choose the high x, y and z: corner 5 (binary 101) is high x, low
    // y, high z. Corner 0 already started the box. All eight are needed because a rotation can
    // make any of them the outermost.
    for (int corner = 1; corner < 8; ++corner)
        world.Encapsulate(place.TransformPoint(
            {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z}));
    return world;
}

void Renderer::Reflect(TypeBuilder<Renderer>& type) {
    type.Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::ReadSharedMaterials)
        .Property("materials", &Renderer::materialInstances, &Renderer::ReadMaterials);
}
ENGINE_REFLECTION(Renderer);

}  // namespace engine
