#pragma once

#include <vector>

#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/Material.h"

namespace engine {

// Draws its object with a list of materials. Each renderer owns its material instances: changing one's
// main colour changes this renderer alone.
class Renderer : public Behaviour {
public:
    ENGINE_REFLECTED(Renderer);

    // This renderer's own material instances.
    std::vector<Material> materials;

    // The main colour of material `index`; white for an index outside the list.
    Color mainColor(std::size_t index) const {
        return index < materials.size() ? materials[index].color : Color::white();
    }
    // Sets the main colour of material `index`; an index outside the list changes nothing.
    void SetMainColor(std::size_t index, const Color& color) {
        if (index < materials.size())
            materials[index].color = color;
    }
};

}  // namespace engine
