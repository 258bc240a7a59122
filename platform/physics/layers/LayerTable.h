#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The names of the 32 layers a game object can be on, and which layers' colliders pass through each
// other (the layer collision matrix). The content folder's layers.json sets them:
//     {"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", ...],
//      "ignoreCollisions": [["Pet", "Player"], ["Debris", "Debris"]]}
// "layers" holds at most 32 names, an empty text for an unnamed layer; each entry of the optional
// "ignoreCollisions" names two layers (by name, or the same one twice) whose colliders neither collide
// nor report triggers to each other. Every other pair of layers collides. Without that file the engine's
// built-in names apply and every layer collides with every other.
class LayerTable {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::string_view kFileName = "layers.json";

    // The built-in names: Default, TransparentFX, Ignore Raycast, Water (4) and UI (5).
    LayerTable();

    // Reads a layer file; throws AssetError naming the file when it cannot be read or is malformed.
    static LayerTable Load(const std::filesystem::path& file);
    // The content folder's layer file when there is one, else the built-in table; throws AssetError for
    // one that a link takes outside the folder.
    static LayerTable LoadFromContent(const std::filesystem::path& contentFolder);

    static const LayerTable& current();
    static void SetCurrent(LayerTable table);

    // The layer's name; empty for an unnamed layer or one outside 0..31.
    const std::string& NameOf(int layer) const;
    // The layer with that name; -1 when no layer has it.
    int LayerOf(std::string_view name) const;

    // Whether colliders on the two layers pass through each other; false for a layer outside 0..31.
    bool IgnoresCollision(int layer1, int layer2) const;
    // Both layers within 0..31.
    void SetIgnoresCollision(int layer1, int layer2, bool ignore);
    // Whether any pair of layers passes through each other.
    bool ignoresAny() const { return ignoring_ != 0; }

private:
    std::array<std::string, kLayerCount> names_;
    // Bit n of entry m: layers m and n pass through each other.
    std::array<std::uint32_t, kLayerCount> ignored_{};
    int ignoring_ = 0;
};

}  // namespace engine
