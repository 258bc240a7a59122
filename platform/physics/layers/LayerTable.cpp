/*
 * Turns a layer file into a table of names and a symmetric matrix of ignored pairs, one 32-bit row
 * for each layer. Loading stores the names before the pairs, because the pairs are given by name
 * and looked up in the table being built. A malformed file throws before a table is returned, so
 * the installed table stays as it was until a caller passes a finished one to SetCurrent. Queries
 * accept any layer number, while changing a pair needs both within range.
 */
#include "platform/physics/layers/LayerTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContainedPath.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonFile.h"

namespace engine {
namespace {

// Built on first use with the built-in names, so current() has a table to return even before
// SetCurrent runs.
LayerTable& installed() {
    static LayerTable table;
    return table;
}

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& problem) {
    throw AssetError("Layer file " + file.string() + ": " + problem);
}

// A value that is not a string takes the same -1 path as an unknown name. The empty text is
// refused too, since LayerOf finds no layer for it.
int NamedLayer(const LayerTable& table, const std::filesystem::path& file, const nlohmann::json& name) {
    const int layer = name.is_string() ? table.LayerOf(name.get<std::string>()) : -1;
    if (layer < 0)
        Refuse(file, "\"ignoreCollisions\" names " + name.dump() + ", which is no layer of \"layers\"");
    return layer;
}

void ReadIgnoredCollisions(LayerTable& table, const std::filesystem::path& file,
                           const nlohmann::json& document) {
    if (!document.contains("ignoreCollisions"))
        return;
    const nlohmann::json& pairs = document["ignoreCollisions"];
    if (!pairs.is_array())
        Refuse(file, "\"ignoreCollisions\" is not a list of pairs of layer names");
    for (const nlohmann::json& pair : pairs) {
        if (!pair.is_array() || pair.size() != 2)
            Refuse(file, "\"ignoreCollisions\" holds " + pair.dump() + ", not a pair of layer names");
        table.SetIgnoresCollision(NamedLayer(table, file, pair[0]), NamedLayer(table, file, pair[1]), true);
    }
}

}  // namespace

LayerTable::LayerTable() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

LayerTable LayerTable::Load(const std::filesystem::path& file) {
    const nlohmann::json document = JsonFile::Read(file, InputFileLimit::kSmall);
    if (!document.is_object() || !document.contains("layers") || !document["layers"].is_array())
        Refuse(file, "expected an object with a \"layers\" array of names");
    const nlohmann::json& names = document["layers"];
    if (names.size() > static_cast<std::size_t>(kLayerCount))
        Refuse(file, "holds " + std::to_string(names.size()) + " layers, at most 32 are allowed");
    LayerTable table;
    // Without this a short file would keep built-in names in the slots it leaves out, and
    // ["Default", "UI"] would be refused because "UI" already sat at layer 5.
    table.names_.fill({});
    for (std::size_t layer = 0; layer < names.size(); ++layer) {
        if (!names[layer].is_string())
            Refuse(file, "layer " + std::to_string(layer) + " is not a text");
        std::string name = names[layer].get<std::string>();
        // Unnamed layers may repeat. For the rest, the lookup sees just the names stored so far,
        // so a match means an earlier layer has it.
        if (!name.empty() && table.LayerOf(name) != -1)
            Refuse(file, "the name '" + name + "' is given to two layers");
        table.names_[layer] = std::move(name);
    }
    ReadIgnoredCollisions(table, file, document);
    return table;
}

LayerTable LayerTable::LoadFromContent(const std::filesystem::path& contentFolder) {
    const std::filesystem::path file = ContainedPath::Require(contentFolder, kFileName, "content");
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present and goes on to Load instead of quietly giving the built-in table.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        return LayerTable();
    return Load(file);
}

const LayerTable& LayerTable::current() {
    return installed();
}

void LayerTable::SetCurrent(LayerTable table) {
    installed() = std::move(table);
}

const std::string& LayerTable::NameOf(int layer) const {
    static const std::string unnamed;
    if (layer < 0 || layer >= kLayerCount)
        return unnamed;
    return names_[static_cast<std::size_t>(layer)];
}

bool LayerTable::IgnoresCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 >= kLayerCount || layer2 < 0 || layer2 >= kLayerCount)
        return false;
    // The shift binds tighter than the mask: row layer1 is moved right by layer2 and its lowest
    // bit is read.
    return (ignored_[static_cast<std::size_t>(layer1)] >> layer2 & 1u) != 0;
}

// The early return guarantees that the stored bit differs from the wanted one, so an XOR sets or
// clears it correctly and ignoring_ counts each pair once. Ignoring 2 and 5 flips bit 5 of row 2
// and bit 2 of row 5, and a second identical call changes nothing.
void LayerTable::SetIgnoresCollision(int layer1, int layer2, bool ignore) {
    if (IgnoresCollision(layer1, layer2) == ignore)
        return;
    const auto flip = [this](int row, int column) {
        ignored_[static_cast<std::size_t>(row)] ^= std::uint32_t{1} << column;
    };
    flip(layer1, layer2);
    // A layer paired with itself has a single bit, and flipping it twice would undo the change.
    if (layer1 != layer2)
        flip(layer2, layer1);
    ignoring_ += ignore ? 1 : -1;
}

int LayerTable::LayerOf(std::string_view name) const {
    // Unnamed slots hold empty strings, so a search for one would return the first of them, layer
    // 3 in the built-in table.
    if (name.empty())
        return -1;
    const auto found = std::find(names_.begin(), names_.end(), name);
    return found != names_.end() ? static_cast<int>(found - names_.begin()) : -1;
}

}  // namespace engine
