#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/assets/Asset.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/volumes/VolumeComponent.h"

namespace engine {

// A post-processing volume profile: the effects it applies, at most one of each type. Headless it is
// data that the game reads and changes; a window backend would render it.
//
// A profile file is JSON: {"name": "Game", "components": [{"type": "Bloom", "active": true,
// "parameters": {"intensity": 1.0}}, {"type": "MotionBlur", "active": false}]}. "active" is true unless
// given; parameters are numbers.
class VolumeProfile : public Asset {
public:
    ENGINE_REFLECTED(VolumeProfile);

    // Reads a profile file within the content size limits; throws AssetError naming the file when it
    // cannot be read, an effect has no type or a repeated one, or a value is of the wrong kind.
    static std::shared_ptr<VolumeProfile> Load(const std::filesystem::path& file);

    // The effect of that type, or none.
    VolumeComponent* TryGet(std::string_view type);
    const VolumeComponent* TryGet(std::string_view type) const;
    // Adds an effect of that type, or returns the one already there.
    VolumeComponent& Add(std::string_view type);

    const std::vector<VolumeComponent>& components() const { return components_; }

    std::string name;

private:
    std::vector<VolumeComponent> components_;
};

}  // namespace engine
