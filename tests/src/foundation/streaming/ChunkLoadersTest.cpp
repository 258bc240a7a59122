#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/loop/Time.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneManager.h"
#include "src/foundation/streaming/AddressableChunkLoader.h"
#include "src/foundation/streaming/NullChunkLoader.h"
#include "src/foundation/streaming/SceneObjectChunkLoader.h"
#include "tests/src/foundation/streaming/ChunkScene.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using brenloch::ChunkKey;
using brenloch::ChunkState;
using brenloch::SceneObjectChunkLoader;
using brenloch::StreamingChunk;

// A cell object named after `key`: an active root with `children` inactive children, each holding
// `grandchildren` inactive children of its own.
engine::Ref<engine::GameObject> MakeCell(const ChunkKey& key, int children, int grandchildren = 0) {
    // The loader finds a cell by this name, so it has to come from the loader's own naming
    // function.
    auto root = engine::GameObject::Create(SceneObjectChunkLoader::CellObjectName(key));
    for (int c = 0; c < children; ++c) {
        auto child = engine::GameObject::Create("Part" + std::to_string(c));
        child->transform().SetParent(&root->transform());
        for (int g = 0; g < grandchildren; ++g)
            engine::GameObject::Create("Piece")->transform().SetParent(&child->transform());
        // The pieces are switched off one by one because the tests count each object's own flag,
        // which an inactive parent does not change.
        for (int g = 0; g < grandchildren; ++g)
            child->transform().GetChild(g).gameObject().SetActive(false);
        child->SetActive(false);
    }
    return root;
}

// Counts the objects, root included, whose own flag is on. Inactive ones are searched too, and an
// object counts even when its parent is off.
int ActiveSelfCount(const engine::GameObject& root) {
    int active = 0;
    for (const auto& transform : root.GetComponentsInChildren<engine::Transform>(true))
        active += transform->gameObject().activeSelf() ? 1 : 0;
    return active;
}

class SceneObjectChunkLoaderTest : public ::testing::Test {
protected:
    SceneObjectChunkLoaderTest() {
        loader = engine::GameObject::Create("Loader")->AddComponent<SceneObjectChunkLoader>();
    }

    void Load() { loader->StartCoroutine(loader->LoadChunk(chunk)); }
    void Unload() { loader->StartCoroutine(loader->UnloadChunk(chunk)); }

    brenloch::test::EngineWorld world;
    engine::Ref<SceneObjectChunkLoader> loader;
    StreamingChunk chunk{.key = {2, 3}};
};

TEST_F(SceneObjectChunkLoaderTest, ActivatesTheCellABatchAFrame) {
    auto cell = MakeCell(chunk.key, 4, 5);  // 25 objects, the root included
    Load();
    // Taken before any frame has passed: the first batch is activated while the routine is being
    // started.
    std::vector<int> activePerFrame{ActiveSelfCount(*cell)};
    // The bound of ten entries ends the loop when the chunk never becomes loaded.
    while (chunk.state != ChunkState::Loaded && activePerFrame.size() < 10) {
        world.Step();
        activePerFrame.push_back(ActiveSelfCount(*cell));
    }
    // With the default batch of 10, the 25 objects take three batches: 10 at the start, 10 after
    // one frame, and the last 5 after the second.
    EXPECT_EQ(activePerFrame, (std::vector<int>{10, 20, 25}));
    ASSERT_EQ(chunk.objects.size(), 25u);
    // The list is depth first: the root, its first child, then that child's own children.
    EXPECT_EQ(chunk.objects.front(), cell.get());
    EXPECT_EQ(chunk.objects[1]->name(), "Part0");
    EXPECT_EQ(chunk.objects[2]->name(), "Piece");
}

TEST_F(SceneObjectChunkLoaderTest, UnloadDeactivatesTheRootAndAReloadNeedsNoLookup) {
    auto cell = MakeCell(chunk.key, 3);
    Load();
    world.Step();
    Unload();
    EXPECT_FALSE(cell->activeSelf());
    EXPECT_TRUE(chunk.objects.empty());
    EXPECT_EQ(chunk.state, ChunkState::Unloaded);
    // The object list is emptied but the root is kept, which lets the next load start from it
    // although the cell is now inactive.
    EXPECT_EQ(chunk.root, cell.get());

    Load();
    world.Step(2);
    EXPECT_EQ(chunk.state, ChunkState::Loaded);
    EXPECT_TRUE(cell->activeInHierarchy());
    // The root and its three parts.
    EXPECT_EQ(ActiveSelfCount(*cell), 4);
}

TEST_F(SceneObjectChunkLoaderTest, FindsTheCellUnderTheRootSettingOrCountsAMissingOneAsLoaded) {
    auto holder = engine::GameObject::Create("Cells");
    auto hidden = MakeCell(chunk.key, 1);
    hidden->transform().SetParent(&holder->transform());
    // The cell is inactive and below another object, so the load without a root setting does not
    // find it.
    hidden->SetActive(false);

    Load();
    // A missing cell counts as loaded with no root, so streaming does not wait for something that
    // is not there.
    EXPECT_EQ(chunk.state, ChunkState::Loaded);
    EXPECT_EQ(chunk.root, nullptr);

    // The first load left the chunk loaded, so the state is put back by hand before the second
    // attempt.
    chunk.state = ChunkState::Loading;
    loader->root = &holder->transform();
    Load();
    world.Step();
    EXPECT_EQ(chunk.state, ChunkState::Loaded);
    EXPECT_EQ(chunk.root, hidden.get());
    EXPECT_TRUE(hidden->activeSelf());
}

TEST_F(SceneObjectChunkLoaderTest, SkipsObjectsDestroyedDuringTheLoad) {
    auto cell = MakeCell(chunk.key, 14);
    Load();
    // The cell has 15 objects, more than one batch, so the load is still under way when one of
    // them is destroyed. The other 14 must end up active.
    engine::Object::DestroyImmediate(chunk.objects.back());
    world.Step(2);
    EXPECT_EQ(chunk.state, ChunkState::Loaded);
    EXPECT_EQ(ActiveSelfCount(*cell), 14);
}

TEST_F(SceneObjectChunkLoaderTest, ABatchDelayWaitsOnGameTime) {
    // 25 objects make three batches with two waits of half a second between them.
    auto cell = MakeCell(chunk.key, 24);
    loader->batchDelay = 0.5f;
    Load();
    world.StepSeconds(0.4);
    EXPECT_EQ(ActiveSelfCount(*cell), 10);
    // 0.6 seconds have passed in all, so the first wait is over and the second has just begun.
    world.StepSeconds(0.2);
    EXPECT_EQ(ActiveSelfCount(*cell), 20);

    // With the time scale at zero, game time stands still, and two real seconds bring no further
    // batch.
    engine::Time::SetTimeScale(0.0f);
    world.StepSeconds(2.0);
    EXPECT_EQ(ActiveSelfCount(*cell), 20);
    engine::Time::SetTimeScale(1.0f);
    // 0.6 seconds of running game time are enough to end the second wait, whatever part of it had
    // already passed.
    world.StepSeconds(0.6);
    EXPECT_EQ(chunk.state, ChunkState::Loaded);
}

TEST(SceneObjectChunkLoaderFirstLoad, ABatchDelayRunsOnRealTimeWhileTheFirstLoadHoldsTheGame) {
    brenloch::test::EngineWorld world;
    auto player = engine::GameObject::Create("Player");
    player->transform().SetPosition({550.0f, 0.0f, 550.0f});
    auto cell = MakeCell({5, 5}, 5);
    auto streamer =
        brenloch::test::chunk_scene::MakeStreamer<SceneObjectChunkLoader>([&](brenloch::ChunkStreamer& s) {
            s.player = &player->transform();
            auto loader = s.GetComponent<SceneObjectChunkLoader>();
            // Six objects in batches of two give three batches and two waits, about one second in
            // all.
            loader->batchSize = 2;
            loader->batchDelay = 0.5f;
        });
    // The limit uses unscaled time because scaled time may stand still during the first load, and
    // the loop would then never reach it.
    while (!streamer->isFirstLoadDone() && engine::Time::unscaledTime() < 20.0f)
        world.Step();
    EXPECT_TRUE(streamer->isFirstLoadDone());
    EXPECT_EQ(ActiveSelfCount(*cell), 6);
    // Once the first load is done, the game runs at normal speed again.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SceneObjectChunkLoaderTest, UnloadAllUnloadsEachChunkInOrder) {
    StreamingChunk second{.key = {4, 4}};
    auto first = MakeCell(chunk.key, 1);
    auto other = MakeCell(second.key, 1);
    Load();
    loader->StartCoroutine(loader->LoadChunk(second));
    world.Step();
    const auto all = loader->StartCoroutine(loader->UnloadAll({&chunk, &second}));
    // Only the first chunk is unloaded while the routine is being started; the second waits its
    // turn, which shows that they are handled one after the other.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    world.Step(5);
    EXPECT_FALSE(all.running());
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(second.state, ChunkState::Unloaded);
}

TEST(NullChunkLoader, WarnsAndReportsTheCellLoadedThenClearsIt) {
    brenloch::test::EngineWorld world;
    auto loader = engine::GameObject::Create("Loader")->AddComponent<brenloch::NullChunkLoader>();
    StreamingChunk chunk{.key = {1, 7}};
    loader->StartCoroutine(loader->LoadChunk(chunk));
    // No frame is needed: the routine sets the state before its first wait, if it has one.
    EXPECT_EQ(chunk.state, ChunkState::Loaded);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, chunk.key.Text()));

    // This loader creates no objects, so the test puts one in by hand to see that unloading clears
    // both the root and the list.
    chunk.root = engine::GameObject::Create("Leftover");
    chunk.objects.push_back(chunk.root);
    loader->StartCoroutine(loader->UnloadChunk(chunk));
    EXPECT_EQ(chunk.state, ChunkState::Unloaded);
    EXPECT_EQ(chunk.root, nullptr);
    EXPECT_TRUE(chunk.objects.empty());
}

// A content folder whose catalogue has the scene of cell (3, 4) in a local bundle; the scene has one
// root object, "Cell34".
class AddressableChunkLoaderTest : public ::testing::Test {
protected:
    // The content folder is shared by the whole process, so the current one is remembered here,
    // before the constructor's body replaces it.
    AddressableChunkLoaderTest() : previousContent(engine::ContentFolder::root()) {
        loader = engine::GameObject::Create("Loader")->AddComponent<brenloch::AddressableChunkLoader>();
        const nlohmann::json scene = {{"objects", {{{"id", 1}, {"name", "Cell34"}}}}};
        Write("bundles/chunks.bundle.json",
              nlohmann::json{{"scenes", {{"scenes/WorldChunk_3_4.scene.json", scene}}}}.dump());
        // The scene is absent from the plain scene list, so it can be reached only through its
        // address and bundle. The address is taken from the loader, so the entry matches the
        // loader's default prefixes.
        const nlohmann::json catalog = {
            {"scenes", nlohmann::json::array()},
            {"bundles", {{{"name", "chunks"}, {"file", "bundles/chunks.bundle.json"}}}},
            {"addressables",
             {{{"key", loader->AddressOf(chunk.key)},
               {"bundle", "chunks"},
               {"path", "scenes/WorldChunk_3_4.scene.json"}}}}};
        Write(engine::SceneCatalog::kFileName, catalog.dump());
        engine::ContentFolder::Use(content.path());
        // The catalogue is read from disk, so both files have to be written before this point.
        engine::SceneManager::SetCatalog(engine::SceneCatalog::Load(content.path()));
    }
    // Puts the earlier folder back so that later tests do not look for content in this test's
    // temporary one.
    ~AddressableChunkLoaderTest() override { engine::ContentFolder::Use(previousContent); }

    void Write(const std::string& relativePath, const std::string& text) const {
        const auto file = content.path() / relativePath;
        // The bundle lies in a subfolder that does not exist yet, and opening a stream does not
        // create folders.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Runs the routine on the loader until it has ended.
    void RunToEnd(engine::Coroutine routine) {
        const auto running = loader->StartCoroutine(std::move(routine));
        // Gives up after 120 frames, so a routine that hangs fails the test instead of blocking
        // it.
        for (int frame = 0; frame < 120 && running.running(); ++frame)
            world.Step();
        // A failure here leaves only this helper; the test that called it goes on with its next
        // line.
        ASSERT_FALSE(running.running());
    }

    // Counts the scene's root objects in all loaded scenes, so a scene loaded twice would give 2.
    static std::size_t CellRoots() {
        std::size_t found = 0;
        for (const auto& transform : engine::Object::FindObjectsOfType<engine::Transform>())
            found += transform->name() == "Cell34" ? 1 : 0;
        return found;
    }

    brenloch::test::EngineWorld world;
    brenloch::test::TempFolder content;
    std::filesystem::path previousContent;
    engine::Ref<brenloch::AddressableChunkLoader> loader;
    StreamingChunk chunk{.key = {3, 4}};
};

TEST_F(AddressableChunkLoaderTest, LoadingACellTwiceLoadsItsSceneOnce) {
    const int scenesBefore = engine::SceneManager::sceneCount();
    chunk.state = ChunkState::Loading;
    RunToEnd(loader->LoadChunk(chunk));
    EXPECT_EQ(chunk.state, ChunkState::Loaded);
    EXPECT_EQ(CellRoots(), 1u);

    // Asks again while the loader still holds the scene's handle; it must report the cell loaded
    // without adding a second copy.
    chunk.state = ChunkState::Loading;
    RunToEnd(loader->LoadChunk(chunk));
    EXPECT_EQ(chunk.state, ChunkState::Loaded);
    EXPECT_EQ(CellRoots(), 1u);
    EXPECT_EQ(engine::SceneManager::sceneCount(), scenesBefore + 1);
    EXPECT_EQ(loader->loadedScenes().size(), 1u);

    RunToEnd(loader->UnloadChunk(chunk));
    // Gives the engine two frames to finish removing the scene before the objects and scenes are
    // counted.
    world.Step(2);
    EXPECT_EQ(chunk.state, ChunkState::Unloaded);
    EXPECT_EQ(CellRoots(), 0u);
    EXPECT_TRUE(loader->loadedScenes().empty());
    EXPECT_EQ(engine::SceneManager::sceneCount(), scenesBefore);
}

TEST_F(AddressableChunkLoaderTest, UnloadAllUnloadsTheScenesAndForgetsTheirHandles) {
    RunToEnd(loader->LoadChunk(chunk));
    ASSERT_EQ(CellRoots(), 1u);
    RunToEnd(loader->UnloadAll({&chunk}));
    world.Step(2);
    EXPECT_EQ(CellRoots(), 0u);
    EXPECT_TRUE(loader->loadedScenes().empty());
}

TEST_F(AddressableChunkLoaderTest, AddressesAreBuiltFromThePrefixesAndTheCell) {
    // An address is the address prefix, a slash, the name prefix, the cell's two numbers and
    // ".scene"; the defaults give Chunks and WorldChunk.
    EXPECT_EQ(loader->AddressOf(chunk.key), "Chunks/WorldChunk_3_4.scene");
    loader->namePrefix = "Isle";
    loader->addressPrefix = "Levels/Isle";
    EXPECT_EQ(loader->SceneNameOf(chunk.key), "Isle_3_4");
    EXPECT_EQ(loader->AddressOf(chunk.key), "Levels/Isle/Isle_3_4.scene");
}

TEST_F(AddressableChunkLoaderTest, UnloadOfACellWithoutAHandleOnlySetsItUnloaded) {
    chunk.state = ChunkState::Unloading;
    // Nothing was loaded for this cell, so the state is set at once, without a frame and without a
    // log entry.
    loader->StartCoroutine(loader->UnloadChunk(chunk));
    EXPECT_EQ(chunk.state, ChunkState::Unloaded);
    EXPECT_TRUE(world.log().entries().empty());
}

TEST_F(AddressableChunkLoaderTest, AFailedSceneLoadIsLoggedWithItsAddressAndLeavesTheCellUnloaded) {
    // The catalogue has no entry for cell (9, 9), so its address leads nowhere.
    chunk.key = {9, 9};
    chunk.state = ChunkState::Loading;
    RunToEnd(loader->LoadChunk(chunk));
    // Unlike a missing scene object, a scene that fails to load leaves the cell unloaded, and no
    // handle is kept for it.
    EXPECT_EQ(chunk.state, ChunkState::Unloaded);
    EXPECT_TRUE(world.log().Contains(
        engine::LogLevel::Error,
        std::string(brenloch::AddressableChunkLoader::kLoadFailedPrefix) + loader->AddressOf(chunk.key)));
    EXPECT_TRUE(loader->loadedScenes().empty());
}

}  // namespace
