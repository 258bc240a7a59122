#pragma once

#include <memory>

#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/materials/Material.h"

namespace engine {

// The sky a camera on the same object draws behind everything when it clears to the skybox.
class Skybox final : public Behaviour {
public:
    ENGINE_REFLECTED(Skybox);

    std::shared_ptr<Material> material;
};

}  // namespace engine
