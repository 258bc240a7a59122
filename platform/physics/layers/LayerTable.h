#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The names of the 32 layers a game object can be on. The content folder's layers.json sets them
// ({"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", ...]}, at most 32 names,
// an empty text for an unnamed layer); without that file the engine's built-in names apply.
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

private:
    std::array<std::string, kLayerCount> names_;
};

}  // namespace engine
