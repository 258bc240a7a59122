#pragma once

#include <memory>
#include <vector>

#include "platform/core/math/Bounds.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/MaterialPropertyBlock.h"

namespace engine {

// Draws its object with a list of materials. The shared materials are assets other renderers may use
// too; the first read of `materials` gives this renderer its own copies of them, so changing one (its
// main colour, a property) changes this renderer alone. Scenes give either list: "sharedMaterials" as
// asset addresses, "materials" as the instances themselves.
class Renderer : public Behaviour {
public:
    ENGINE_REFLECTED(Renderer);

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return sharedMaterials_; }
    // Replaces the shared list; the renderer's instances go, the next read of `materials` copies anew.
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own material instances, copied from the shared ones on the first read (a missing
    // shared material becomes a default one). Changes to the list itself stay too.
    std::vector<Material>& materials();
    // Replaces the instances with this list, as a whole.
    void SetMaterials(std::vector<Material> materials);

    // How many materials it draws with, and the one at `index`: its own instance once copied, else the
    // shared one (nullptr for a missing shared material or an index outside the list). Reading them
    // makes no copies.
    std::size_t drawnMaterialCount() const {
        return instanced_ ? materials_.size() : sharedMaterials_.size();
    }
    const Material* drawnMaterial(std::size_t index) const;

    // The main colour of material `index`; white for an index outside the list.
    Color mainColor(std::size_t index) const;
    // Sets the main colour of material `index`; an index outside the list changes nothing.
    void SetMainColor(std::size_t index, const Color& color);

    // The world box around what it draws: the local bounds of its object's mesh (MeshFilter) through
    // the object's transform; an empty box at the object's position without a mesh.
    Bounds bounds() const;

    // The values this renderer draws with over its materials' (a copy of the block given).
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }

private:
    // What a scene writes back: the instances once there are any.
    const std::vector<Material>& materialInstances() const { return materials_; }
    // An empty list in a scene means no copies were made yet.
    void ReadMaterials(std::vector<Material> materials);
    // A scene's shared list keeps the scene's instances, whichever of the two fields is read first.
    void ReadSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        sharedMaterials_ = std::move(materials);
    }

    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    std::vector<Material> materials_;
    bool instanced_ = false;
    MaterialPropertyBlock propertyBlock_;
};

}  // namespace engine
