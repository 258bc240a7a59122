#pragma once

#include <memory>
#include <vector>

#include "platform/core/math/Bounds.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/Material.h"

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

    // The main colour of material `index`; white for an index outside the list.
    Color mainColor(std::size_t index) const;
    // Sets the main colour of material `index`; an index outside the list changes nothing.
    void SetMainColor(std::size_t index, const Color& color);

    // The drawn geometry's box in the object's own space (headless, nothing is drawn: set by whoever
    // knows the geometry; empty at the pivot by default).
    const Bounds& localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    // The world-space box around the local box as the transform places it.
    Bounds bounds() const;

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
    Bounds localBounds_;
    std::vector<Material> materials_;
    bool instanced_ = false;
};

}  // namespace engine
