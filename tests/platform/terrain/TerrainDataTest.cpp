/*
 * Checks the terrain data asset in two ways: through its setters, and through JSON files read by a
 * scene or by TerrainData::Load. The setters report bad input by returning false and logging an
 * error, and the data set before stays; the loader throws an AssetError instead. Sizes tie the
 * parts together: the heightmap resolution fixes the number of heights, the detail resolution the
 * counts in a layer, and the prototype lists the valid layer and tree indexes. The tests therefore
 * set resolutions and prototypes before the data that depends on them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

using engine::DetailPrototype;
using engine::LogLevel;
using engine::TerrainData;
using engine::TreeInstance;
using engine::TreePrototype;

namespace {

// GoogleTest builds a new fixture for each test, so the log and the folder start afresh every
// time.
class TerrainDataTest : public testing::Test {
protected:
    // The parent folders are made first because an ofstream does not create them. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before the path is
    // returned.
    std::filesystem::path WriteTerrain(const std::string& relativePath, const std::string& text) {
        const auto file = content_.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

    // A 4 x 4 detail grid with two detail prototypes and one tree prototype.
    static TerrainData SmallTerrain() {
        TerrainData data;
        // A resolution of 4 means 4 * 4 = 16 counts in every detail layer, the size the tests
        // below use.
        data.SetDetailResolution(4, 8);
        data.SetDetailPrototypes({{"Grass"}, {"Fern"}});
        data.SetTreePrototypes({{"Pine"}});
        return data;
    }

    brenloch::test::EngineWorld world_;
    brenloch::test::TempFolder content_;
};

TEST_F(TerrainDataTest, HeightmapResolutionIsTwoToTheNPlusOneWithinTheLimits) {
    struct Case {
        int asked;
        int kept;
    };
    // A size between two valid ones goes up to the next: 34 is past 2^5 + 1 = 33, so it becomes
    // 2^6 + 1 = 65. 0 is raised to the smallest size, 33, and 100000 is cut to the largest, 4097.
    for (const Case& resolution :
         std::vector<Case>{{0, 33}, {33, 33}, {34, 65}, {513, 513}, {100000, 4097}}) {
        TerrainData data;
        data.SetHeightmapResolution(resolution.asked);
        EXPECT_EQ(data.heightmapResolution(), resolution.kept) << resolution.asked;
        EXPECT_EQ(data.GetHeights().size(), static_cast<std::size_t>(resolution.kept * resolution.kept));
    }
}

TEST_F(TerrainDataTest, HeightsNeedTheWholeGridAndAreClamped) {
    TerrainData data;
    // A new TerrainData already has the smallest grid, so it wants 33 * 33 = 1089 heights without
    // any resolution being set.
    EXPECT_FALSE(data.SetHeights(std::vector<float>(10, 0.5f)));
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "1089 values, got 10"));
    std::vector<float> heights(33 * 33, 0.25f);
    // The heights lie row after row, so GetHeight(x, y) reads element 33 * y + x: this one is (1,
    // 0), and 33 * 2 + 3 is (3, 2). 2 and -1 lie outside the range 0 to 1 and come back as its
    // ends.
    heights[1] = 2.0f;
    heights[33 * 2 + 3] = -1.0f;
    heights[33 * 4 + 5] = 0.75f;
    ASSERT_TRUE(data.SetHeights(heights));
    EXPECT_FLOAT_EQ(data.GetHeight(1, 0), 1.0f);
    EXPECT_FLOAT_EQ(data.GetHeight(3, 2), 0.0f);
    EXPECT_FLOAT_EQ(data.GetHeight(5, 4), 0.75f);
    EXPECT_FLOAT_EQ(data.GetHeight(40, 0), 0.0f) << "outside the grid";
}

TEST_F(TerrainDataTest, LayersAndInstancesOutOfTheirPrototypesRangeAreErrors) {
    TerrainData data = SmallTerrain();
    const std::vector<int> counts(16, 3);
    EXPECT_TRUE(data.SetDetailLayer(1, counts));
    EXPECT_EQ(data.GetDetailLayer(1), counts);
    EXPECT_EQ(data.GetDetailLayer(0), std::vector<int>(16, 0)) << "an unset layer reads as zeros";
    struct Case {
        int layer;
        std::size_t count;
        const char* error;
    };
    for (const Case& bad :
         std::vector<Case>{{2, 16, "out of range"}, {-1, 16, "out of range"}, {0, 15, "16 counts"}}) {
        // Without the clearing, the second case would pass on the first one's message, as both
        // look for the same words.
        world_.log().Clear();
        EXPECT_FALSE(data.SetDetailLayer(bad.layer, std::vector<int>(bad.count, 1))) << bad.layer;
        EXPECT_TRUE(world_.log().Contains(LogLevel::Error, bad.error)) << bad.layer;
    }
    // A layer with no prototype reads as empty, unlike the unset layer 0 above, which reads as 16
    // zeros.
    EXPECT_TRUE(data.GetDetailLayer(2).empty());

    EXPECT_TRUE(data.SetTreeInstances({TreeInstance{{0.5f, 0, 0.5f}, 1, 1, 0, 0}}));
    // With one tree prototype only index 0 is valid; 1 and -1 are its nearest neighbours on either
    // side.
    for (int index : {1, -1}) {
        EXPECT_FALSE(data.SetTreeInstances({TreeInstance{{0.2f, 0, 0.2f}, 1, 1, 0, index}})) << index;
        EXPECT_EQ(data.treeInstanceCount(), 1) << "the earlier instances stay";
    }
    EXPECT_FALSE(data.SetTreePrototypes({})) << "the instance of prototype 0 would dangle";
    EXPECT_EQ(data.treePrototypes().size(), 1u);
}

TEST_F(TerrainDataTest, NewDetailPrototypesOrResolutionKeepOrDropTheLayers) {
    TerrainData data = SmallTerrain();
    ASSERT_TRUE(data.SetDetailLayer(0, std::vector<int>(16, 2)));
    // One more prototype leaves the counts of layer 0 alone, and the new layer 2 reads as zeros.
    data.SetDetailPrototypes({{"Grass"}, {"Fern"}, {"Reed"}});
    EXPECT_EQ(data.GetDetailLayer(0), std::vector<int>(16, 2));
    EXPECT_EQ(data.GetDetailLayer(2), std::vector<int>(16, 0));
    // The old 16 counts do not fit a 2 x 2 grid, so the layer is dropped and reads as 4 zeros.
    data.SetDetailResolution(2, 8);
    EXPECT_EQ(data.GetDetailLayer(0), std::vector<int>(4, 0));
}

TEST_F(TerrainDataTest, LoadsAFileAndScenesShareItByAddress) {
    std::string heights;
    // Element 34 is 33 * 1 + 1, the point (1, 1) that is checked after loading. The other heights
    // are 0, so a swapped or shifted index would show.
    for (int i = 0; i < 33 * 33; ++i)
        heights += (i == 0 ? "" : ",") + std::string(i == 34 ? "0.5" : "0");
    // The scene names the terrain by a path relative to the content folder, so the folder has to
    // be set before the scene is loaded.
    engine::ContentFolder::Use(content_.path());
    WriteTerrain("terrain/Hill.terrain.json", R"({"heightmapResolution": 33, "heights": [)" + heights +
                                                  R"(], "size": [100, 30, 200],
        "detailResolution": 2, "detailResolutionPerPatch": 8,
        "detailPrototypes": [{"name": "Grass", "maxHeight": 3}], "detailLayers": [[1, 2, 3, 4]],
        "treePrototypes": [{"name": "Pine", "bendFactor": 0.5}],
        "treeInstances": [{"position": [0.25, 0, 0.75], "heightScale": 2, "prototypeIndex": 0}]})");
    engine::SceneFileReader::LoadText(R"({"objects": [{"id": 1, "name": "Ground", "components": [
        {"type": "Terrain", "fields": {"terrainData": {"path": "terrain/Hill.terrain.json"}}},
        {"type": "TerrainCollider", "fields": {"terrainData": {"path": "terrain/Hill.terrain.json"}}}]}]})",
                                      "Terrain.scene.json");
    const auto ground = engine::GameObject::Find("Ground");
    const auto& data = ground->GetComponent<engine::Terrain>()->terrainData();
    ASSERT_NE(data, nullptr);
    // Both components name the same path, and this compares the handles themselves rather than the
    // contents: they must hold one object.
    EXPECT_EQ(data, ground->GetComponent<engine::TerrainCollider>()->terrainData());
    EXPECT_FLOAT_EQ(data->GetHeight(1, 1), 0.5f);
    EXPECT_EQ(data->size(), engine::Vector3(100, 30, 200));
    EXPECT_EQ(data->detailResolution(), 2);
    // The file gives only the name and a maxHeight of 3; the 1, 2 and 1 between them are the
    // defaults for fields left out. The tree prototypes and instances below are filled up in the
    // same way.
    EXPECT_EQ(data->detailPrototypes(), (std::vector<DetailPrototype>{{"Grass", 1, 2, 1, 3}}));
    EXPECT_EQ(data->GetDetailLayer(0), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(data->treePrototypes(), (std::vector<TreePrototype>{{"Pine", 0.5f}}));
    EXPECT_EQ(data->treeInstances(), (std::vector<TreeInstance>{{{0.25f, 0, 0.75f}, 1, 2, 0, 0}}));
}

TEST_F(TerrainDataTest, RefusesMalformedFilesNamingThem) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // The two layer cases fail for different reasons: the first layer has no prototype to belong
    // to, while the second has one but brings 2 counts for a 1 x 1 grid.
    for (const Case& bad :
         std::vector<Case>{{R"("flat")", "expected an object"},
                           {R"({"heightmapResolution": 40})", "2^n + 1"},
                           {R"({"heightmapResolution": "big"})", "expected kind"},
                           {R"({"heights": [0, 1]})", "heightmapResolution²"},
                           {R"({"size": [1, 2]})", "3 numbers"},
                           {R"({"detailResolution": 1, "detailLayers": [[1]]})", "detail layer 0"},
                           {R"({"detailResolution": 1, "detailPrototypes": [{}], "detailLayers": [[1, 2]]})",
                            "detail layer 0"},
                           {R"({"treeInstances": [{"prototypeIndex": 0}]})", "tree prototype"},
                           {R"({"treePrototypes": [7]})", "not an object"}}) {
        const auto file = WriteTerrain("Bad.terrain.json", bad.text);
        try {
            TerrainData::Load(file);
            // Reached only when Load accepts the text. An exception of another type is not caught
            // here and fails the test too.
            ADD_FAILURE() << bad.text << " was read";
        } catch (const engine::AssetError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Bad.terrain.json"), std::string::npos) << message;
            EXPECT_NE(message.find(bad.problem), std::string::npos) << bad.text << ": " << message;
        }
    }
}

}  // namespace
