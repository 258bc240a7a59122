/*
 * Holds a terrain's grids, prototypes and trees, and builds them from a JSON file. Load fills a
 * fresh object through the public setters, so a file meets the same checks as a change made in
 * code; where a setter refuses, Load turns that into an AssetError. Order matters throughout: a
 * resolution comes before the grid it sizes, since setting it discards that grid, and prototypes
 * come before the layers or instances that refer to them by index.
 */
#include "platform/terrain/TerrainData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonFile.h"

namespace engine {
namespace {

// Returns false so that a setter can log and report its refusal in one return statement.
bool RefuseTerrainChange(const std::string& problem) {
    Debug::LogError("TerrainData: " + problem);
    return false;
}

// Being noreturn lets TerrainValue end in its catch block without returning a value.
[[noreturn]] void RefuseTerrainFile(const std::filesystem::path& file, const std::string& problem) {
    throw AssetError("Terrain file " + file.string() + ": " + problem);
}

// Each step doubles the number of intervals and keeps the closing sample: 33, 65, 129 and so on. A
// request for 100 gives 129; anything below 33 gives 33 and anything above 4097 gives 4097.
int NextHeightmapResolution(int resolution) {
    int fitted = TerrainData::kMinHeightmapResolution;
    while (fitted < resolution && fitted < TerrainData::kMaxHeightmapResolution)
        fitted = (fitted - 1) * 2 + 1;
    return fitted;
}

// The value of `key` as T, or `fallback` when the key is missing; a value of another kind is refused.
template <class T>
T TerrainValue(const std::filesystem::path& file, const nlohmann::json& object, const char* key, T fallback) {
    if (!object.contains(key))
        return fallback;
    // Only a missing key takes the fallback; a key that is present but null fails the conversion.
    // The library's exception is replaced by one that names the file and the key.
    try {
        return object[key].get<T>();
    } catch (const nlohmann::json::exception&) {
        RefuseTerrainFile(file, std::string("'") + key + "' is not of the expected kind");
    }
}

Vector3 TerrainVector(const std::filesystem::path& file, const nlohmann::json& object, const char* key,
                      const Vector3& fallback) {
    // The fallback travels as a list of three, so a missing key passes the count check below.
    const auto numbers =
        TerrainValue<std::vector<float>>(file, object, key, {fallback.x, fallback.y, fallback.z});
    if (numbers.size() != 3)
        RefuseTerrainFile(file, std::string("'") + key + "' is not 3 numbers");
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<nlohmann::json> TerrainObjects(const std::filesystem::path& file, const nlohmann::json& document,
                                           const char* key) {
    auto entries = TerrainValue<std::vector<nlohmann::json>>(file, document, key, {});
    for (const nlohmann::json& entry : entries) {
        // The JSON library's contains answers false on a non-object, so without this check an
        // entry such as 5 would be read as one made up of defaults.
        if (!entry.is_object())
            RefuseTerrainFile(file, std::string("an entry of '") + key + "' is not an object");
    }
    return entries;
}

// The resolution goes first because it fixes how many counts a layer needs and empties the layers;
// the prototypes go next because they fix which layer indices exist. Resolutions outside the
// limits are clamped here, not refused, so layers must match the clamped value.
void ReadTerrainDetails(const std::filesystem::path& file, const nlohmann::json& document,
                        TerrainData& data) {
    data.SetDetailResolution(
        TerrainValue(file, document, "detailResolution", data.detailResolution()),
        TerrainValue(file, document, "detailResolutionPerPatch", data.detailResolutionPerPatch()));
    std::vector<DetailPrototype> prototypes;
    for (const nlohmann::json& entry : TerrainObjects(file, document, "detailPrototypes")) {
        DetailPrototype prototype;
        prototype.name = TerrainValue(file, entry, "name", prototype.name);
        prototype.minWidth = TerrainValue(file, entry, "minWidth", prototype.minWidth);
        prototype.maxWidth = TerrainValue(file, entry, "maxWidth", prototype.maxWidth);
        prototype.minHeight = TerrainValue(file, entry, "minHeight", prototype.minHeight);
        prototype.maxHeight = TerrainValue(file, entry, "maxHeight", prototype.maxHeight);
        prototypes.push_back(prototype);
    }
    data.SetDetailPrototypes(std::move(prototypes));
    const auto layers = TerrainValue<std::vector<std::vector<int>>>(file, document, "detailLayers", {});
    // A file may list fewer layers than prototypes; the remaining layers stay empty and read as
    // zeros.
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        if (!data.SetDetailLayer(static_cast<int>(layer), layers[layer]))
            RefuseTerrainFile(file, "detail layer " + std::to_string(layer) +
                                        " has no prototype or not detailResolution² counts");
    }
}

void ReadTerrainTrees(const std::filesystem::path& file, const nlohmann::json& document, TerrainData& data) {
    std::vector<TreePrototype> prototypes;
    for (const nlohmann::json& entry : TerrainObjects(file, document, "treePrototypes")) {
        TreePrototype prototype;
        prototype.name = TerrainValue(file, entry, "name", prototype.name);
        prototype.bendFactor = TerrainValue(file, entry, "bendFactor", prototype.bendFactor);
        prototypes.push_back(prototype);
    }
    // The result can be ignored: Load passes new data without instances, so no instance can lose
    // its prototype.
    data.SetTreePrototypes(std::move(prototypes));
    std::vector<TreeInstance> instances;
    for (const nlohmann::json& entry : TerrainObjects(file, document, "treeInstances")) {
        TreeInstance instance;
        instance.position = TerrainVector(file, entry, "position", instance.position);
        instance.widthScale = TerrainValue(file, entry, "widthScale", instance.widthScale);
        instance.heightScale = TerrainValue(file, entry, "heightScale", instance.heightScale);
        instance.rotation = TerrainValue(file, entry, "rotation", instance.rotation);
        instance.prototypeIndex = TerrainValue(file, entry, "prototypeIndex", instance.prototypeIndex);
        instances.push_back(instance);
    }
    // Checked against the prototypes set above, so a file with instances but no prototypes is
    // refused.
    if (!data.SetTreeInstances(std::move(instances)))
        RefuseTerrainFile(file, "a tree instance names a tree prototype that is not there");
}

}  // namespace

// Relies on heightmapResolution_ being declared before heights_ and so initialized first; the
// default 33 gives 1089 zeros.
TerrainData::TerrainData() : heights_(CellCount(heightmapResolution_), 0.0f) {}

std::shared_ptr<TerrainData> TerrainData::Load(const std::filesystem::path& file) {
    const nlohmann::json document = JsonFile::Read(file, InputFileLimit::kData);
    if (!document.is_object())
        RefuseTerrainFile(file, "expected an object");
    auto data = std::make_shared<TerrainData>();
    const int resolution = TerrainValue(file, document, "heightmapResolution", data->heightmapResolution());
    data->SetHeightmapResolution(resolution);
    // The setter rounds silently, so a changed value shows that the file's resolution was not
    // allowed: 100 would have become 129.
    if (data->heightmapResolution() != resolution)
        RefuseTerrainFile(file, "the heightmap resolution is not 2^n + 1 from 33 to 4097");
    // Without the contains check, a file with no heights would hand over an empty list and be
    // refused; this way it keeps the flat heightmap. An explicit empty list is still refused.
    if (document.contains("heights") &&
        !data->SetHeights(TerrainValue<std::vector<float>>(file, document, "heights", {})))
        RefuseTerrainFile(file, "the heights are not heightmapResolution² numbers");
    data->SetSize(TerrainVector(file, document, "size", data->size()));
    ReadTerrainDetails(file, document, *data);
    ReadTerrainTrees(file, document, *data);
    return data;
}

void TerrainData::SetHeightmapResolution(int resolution) {
    heightmapResolution_ = NextHeightmapResolution(resolution);
    // The heights are reset even if the resolution stays the same, so set it before SetHeights.
    heights_.assign(CellCount(heightmapResolution_), 0.0f);
}

// x is the column and y the row: at resolution 33, (2, 1) reads index 35. The result is a fraction
// of the size's y, not metres, and is 0 outside the grid.
float TerrainData::GetHeight(int x, int y) const {
    if (x < 0 || y < 0 || x >= heightmapResolution_ || y >= heightmapResolution_)
        return 0.0f;
    return heights_[static_cast<std::size_t>(y) * static_cast<std::size_t>(heightmapResolution_) +
                    static_cast<std::size_t>(x)];
}

bool TerrainData::SetHeights(std::vector<float> heights) {
    // The count is checked before anything is stored, so a refusal leaves the old heights in
    // place. Values out of range are clamped, not refused.
    if (heights.size() != CellCount(heightmapResolution_))
        return RefuseTerrainChange("the heights need " + std::to_string(CellCount(heightmapResolution_)) +
                                   " values, got " + std::to_string(heights.size()));
    for (float& height : heights)
        height = std::clamp(height, 0.0f, 1.0f);
    heights_ = std::move(heights);
    return true;
}

void TerrainData::SetDetailResolution(int resolution, int resolutionPerPatch) {
    detailResolution_ = std::clamp(resolution, 0, kMaxDetailResolution);
    detailResolutionPerPatch_ = std::max(resolutionPerPatch, 8);
    // An empty layer stands for all zeros, which avoids storing 1024 * 1024 counts per unused
    // layer at the default resolution. Old counts cannot stay, as their number would no longer fit
    // the grid.
    for (std::vector<int>& layer : detailLayers_)
        layer.clear();
}

void TerrainData::SetDetailPrototypes(std::vector<DetailPrototype> prototypes) {
    detailPrototypes_ = std::move(prototypes);
    // Keeps one layer per prototype, which SetDetailLayer relies on when it checks the index
    // against the prototypes and then indexes the layers. Layers go by index, so reordering the
    // prototypes does not reorder them.
    detailLayers_.resize(detailPrototypes_.size());
}

std::vector<int> TerrainData::GetDetailLayer(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= detailLayers_.size()) {
        RefuseTerrainChange("there is no detail layer " + std::to_string(layer));
        return {};
    }
    const std::vector<int>& counts = detailLayers_[static_cast<std::size_t>(layer)];
    // Expands an empty layer to the full grid of zeros, so callers need not know about the short
    // form. The result is a copy; changes to it take effect only through SetDetailLayer.
    return counts.empty() ? std::vector<int>(CellCount(detailResolution_), 0) : counts;
}

bool TerrainData::SetDetailLayer(int layer, std::vector<int> counts) {
    if (layer < 0 || static_cast<std::size_t>(layer) >= detailPrototypes_.size())
        return RefuseTerrainChange("detail layer " + std::to_string(layer) + " is out of range of the " +
                                   std::to_string(detailPrototypes_.size()) + " detail prototypes");
    if (counts.size() != CellCount(detailResolution_))
        return RefuseTerrainChange("a detail layer needs " + std::to_string(CellCount(detailResolution_)) +
                                   " counts, got " + std::to_string(counts.size()));
    detailLayers_[static_cast<std::size_t>(layer)] = std::move(counts);
    return true;
}

bool TerrainData::SetTreePrototypes(std::vector<TreePrototype> prototypes) {
    for (const TreeInstance& instance : treeInstances_) {
        // The cast relies on SetTreeInstances having refused negative indices. An instance with
        // index 2 needs at least 3 prototypes, so to shorten the list further, replace the
        // instances first.
        if (static_cast<std::size_t>(instance.prototypeIndex) >= prototypes.size())
            return RefuseTerrainChange("a tree instance would be left without its prototype " +
                                       std::to_string(instance.prototypeIndex));
    }
    treePrototypes_ = std::move(prototypes);
    return true;
}

bool TerrainData::SetTreeInstances(std::vector<TreeInstance> instances) {
    // The whole list is checked before it is stored, so one bad index refuses all of it and the
    // old instances stay.
    for (const TreeInstance& instance : instances) {
        if (instance.prototypeIndex < 0 ||
            static_cast<std::size_t>(instance.prototypeIndex) >= treePrototypes_.size())
            return RefuseTerrainChange("tree prototype " + std::to_string(instance.prototypeIndex) +
                                       " is out of range of the " + std::to_string(treePrototypes_.size()) +
                                       " tree prototypes");
    }
    treeInstances_ = std::move(instances);
    return true;
}

}  // namespace engine
