/*
 * Manages a renderer's two material lists and its world-space box. The flag instanced_ decides
 * which list counts: while it is false, colours come from the shared assets, and once it is true,
 * only from the renderer's own copies. The first call of materials makes those copies, and
 * SetSharedMaterials discards them.
 */
#include "platform/render/Renderer.h"

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

Bounds Renderer::bounds() const {
    const Transform& placement = transform();
    const Vector3 low = localBounds_.min();
    const Vector3 high = localBounds_.max();
    Bounds world(placement.TransformPoint(low), Vector3::zero());
    // The bits of corner pick low or high per axis: 5 is binary 101, so high x, low y, high z.
    // Corner 0 started the box. All eight are needed because a rotation can make any of them the
    // outermost.
    for (int corner = 1; corner < 8; ++corner) {
        world.Encapsulate(
            placement.TransformPoint({(corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                                      (corner & 4) != 0 ? high.z : low.z}));
    }
    return world;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    sharedMaterials_ = std::move(materials);
    materials_.clear();
    instanced_ = false;
}

std::vector<Material>& Renderer::materials() {
    if (!instanced_) {
        materials_.clear();
        for (const std::shared_ptr<Material>& shared : sharedMaterials_) {
            Material& instance = materials_.emplace_back(shared != nullptr ? *shared : Material());
            instance.name += " (Instance)";
        }
        // Set even when the shared list is empty, so entries the caller adds to the returned list
        // are not wiped by the next call.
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
    // Unlike SetMaterials, where an empty list counts as the renderer's own, an empty list here
    // leaves the shared materials in force.
    instanced_ = !materials_.empty();
}

Color Renderer::mainColor(std::size_t index) const {
    // Reading a colour makes no copies, so it leaves the renderer on its shared materials.
    if (instanced_)
        return index < materials_.size() ? materials_[index].color : Color::white();
    return index < sharedMaterials_.size() && sharedMaterials_[index] != nullptr
               ? sharedMaterials_[index]->color
               : Color::white();
}

void Renderer::SetMainColor(std::size_t index, const Color& color) {
    // Going through materials makes the copies first, so the shared asset keeps its colour. This
    // happens even when the index turns out to be outside the list.
    std::vector<Material>& instances = materials();
    if (index < instances.size())
        instances[index].color = color;
}

void Renderer::Reflect(TypeBuilder<Renderer>& type) {
    // The instances are read through materialInstances because materials would create copies
    // merely by being asked.
    type.Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::ReadSharedMaterials)
        .Property("materials", &Renderer::materialInstances, &Renderer::ReadMaterials);
}
ENGINE_REFLECTION(Renderer);

}  // namespace engine
