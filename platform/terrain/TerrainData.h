#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/assets/Asset.h"
#include "platform/core/math/Vector3.h"
#include "platform/terrain/TerrainPrototypes.h"

namespace engine {

// The data of a terrain: a square heightmap (heights from 0 to 1 of the size's y, row by row), the size
// in metres, detail layers on a square grid of their own (one per detail prototype, an instance count
// per cell) and tree instances of the tree prototypes. Every setter that would break the data's rules
// (a grid of the wrong count, a layer or prototype index out of range) logs an error and changes
// nothing.
//
// A terrain file is JSON: {"heightmapResolution": 33, "heights": [... 33 * 33 numbers ...],
// "size": [x, y, z], "detailResolution": 64, "detailResolutionPerPatch": 8,
// "detailPrototypes": [{"name": "Grass", "minWidth": 1, ...}], "detailLayers": [[... 64 * 64 counts ...]],
// "treePrototypes": [{"name": "Pine"}], "treeInstances": [{"position": [x, y, z], "prototypeIndex": 0}]};
// every key is optional.
class TerrainData : public Asset {
public:
    static constexpr int kMinHeightmapResolution = 33;
    static constexpr int kMaxHeightmapResolution = 4097;
    static constexpr int kMaxDetailResolution = 4048;

    TerrainData();

    // Reads a terrain file within the content size limits; throws AssetError naming the file when it
    // cannot be read or breaks the data's rules.
    static std::shared_ptr<TerrainData> Load(const std::filesystem::path& file);

    int heightmapResolution() const { return heightmapResolution_; }
    // Rounds to the next 2^n + 1 within the limits; the heights start again at 0.
    void SetHeightmapResolution(int resolution);
    const std::vector<float>& GetHeights() const { return heights_; }
    float GetHeight(int x, int y) const;
    // Needs heightmapResolution² values; each is clamped to 0..1.
    bool SetHeights(std::vector<float> heights);

    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size) { size_ = size; }

    int detailResolution() const { return detailResolution_; }
    int detailResolutionPerPatch() const { return detailResolutionPerPatch_; }
    // The layers start again empty.
    void SetDetailResolution(int resolution, int resolutionPerPatch);

    const std::vector<DetailPrototype>& detailPrototypes() const { return detailPrototypes_; }
    // Keeps the layers of the prototypes that remain; a new prototype's layer is empty.
    void SetDetailPrototypes(std::vector<DetailPrototype> prototypes);
    // The counts of a detail prototype's layer (detailResolution² of them, zeros until set); empty, with
    // an error logged, for an unknown layer.
    std::vector<int> GetDetailLayer(int layer) const;
    bool SetDetailLayer(int layer, std::vector<int> counts);

    const std::vector<TreePrototype>& treePrototypes() const { return treePrototypes_; }
    // Refused while an instance would be left without its prototype.
    bool SetTreePrototypes(std::vector<TreePrototype> prototypes);
    const std::vector<TreeInstance>& treeInstances() const { return treeInstances_; }
    bool SetTreeInstances(std::vector<TreeInstance> instances);
    int treeInstanceCount() const { return static_cast<int>(treeInstances_.size()); }

private:
    static std::size_t CellCount(int resolution) {
        return static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution);
    }

    int heightmapResolution_ = kMinHeightmapResolution;
    std::vector<float> heights_;
    Vector3 size_{1000, 600, 1000};
    int detailResolution_ = 1024;
    int detailResolutionPerPatch_ = 32;
    std::vector<DetailPrototype> detailPrototypes_;
    std::vector<std::vector<int>> detailLayers_;
    std::vector<TreePrototype> treePrototypes_;
    std::vector<TreeInstance> treeInstances_;
};

}  // namespace engine
