/*
 * Steps a simulated engine world frame by frame and checks which grid cells a ChunkStreamer loads
 * and unloads around a player. The usual path is MakeStreamer, which places the player and wakes
 * the streamer, then RunFirstLoad, then a move of the player or a manual call, and last a
 * comparison of the cell states with the calls the recording loader has logged. That loader
 * finishes without waiting, so cell counts per frame and per pass come from the streamer alone.
 * With the default settings the grid has 10 by 10 cells of 100 by 100, so a player at (550, 550)
 * stands on the centre of cell (5, 5).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/loop/Time.h"
#include "src/foundation/streaming/ChunkStreamer.h"
#include "src/foundation/streaming/NullChunkLoader.h"
#include "src/foundation/streaming/SceneObjectChunkLoader.h"
#include "tests/src/foundation/streaming/ChunkScene.h"
#include "tests/src/foundation/streaming/RecordingChunkLoader.h"
#include "tests/support/EngineWorld.h"

namespace {

using brenloch::ChunkKey;
using brenloch::ChunkState;
using brenloch::ChunkStreamer;
using brenloch::test::chunk_scene::LoadedCells;
using brenloch::test::chunk_scene::RecordingChunkLoader;

class ChunkStreamerTest : public ::testing::Test {
protected:
    // The body runs after the members below are constructed, so the world already exists when the
    // player is created.
    ChunkStreamerTest() { player = engine::GameObject::Create("Player"); }

    // A streamer with the recording loader and default settings, the player at `at`.
    void MakeStreamer(const engine::Vector3& at, const std::function<void(ChunkStreamer&)>& configure = {}) {
        // The player is placed before the streamer wakes, so the streamer cannot see an older
        // position from an earlier call in the same test.
        player->transform().SetPosition(at);
        // The player is assigned before configure runs, so a test's own settings have the last
        // word.
        streamer = brenloch::test::chunk_scene::MakeStreamer<RecordingChunkLoader>([&](ChunkStreamer& s) {
            s.player = &player->transform();
            if (configure)
                configure(s);
        });
        loader = streamer->GetComponent<RecordingChunkLoader>();
    }

    // Steps until the first load reports its end, giving up after 600 frames so that a stuck load
    // fails instead of hanging. A failing ASSERT leaves only this helper; the calling test carries
    // on after it.
    void RunFirstLoad() {
        for (int frame = 0; frame < 600 && !streamer->isFirstLoadDone(); ++frame)
            world.Step();
        ASSERT_TRUE(streamer->isFirstLoadDone());
    }

    // The key must lie inside the grid, because at() throws for a missing one.
    const brenloch::StreamingChunk& Chunk(const ChunkKey& key) const { return streamer->Chunks().at(key); }

    // Declared first and therefore destroyed last, so the references below are released while the
    // world still exists.
    brenloch::test::EngineWorld world;
    engine::Ref<engine::GameObject> player;
    engine::Ref<ChunkStreamer> streamer;
    engine::Ref<RecordingChunkLoader> loader;
};

// Both ends are inclusive: Block(4, 6, 4, 6) gives the nine cells from (4, 4) to (6, 6). A start
// above its end gives an empty set.
std::set<ChunkKey> Block(int fromX, int toX, int fromZ, int toZ) {
    std::set<ChunkKey> cells;
    for (int x = fromX; x <= toX; ++x) {
        for (int z = fromZ; z <= toZ; ++z)
            cells.insert({x, z});
    }
    return cells;
}

TEST_F(ChunkStreamerTest, BuildsTheGridAndFindsTheCellOfAPosition) {
    MakeStreamer({550.0f, 0.0f, 550.0f});
    EXPECT_EQ(streamer->totalChunks(), 100);
    EXPECT_EQ(streamer->Instance(), streamer.get());
    // The box of a cell stands on the ground: a centre at height 25 with a half height of 25 spans
    // 0 to 50.
    const auto& corner = Chunk({0, 0});
    EXPECT_FLOAT_EQ(corner.centre.x, 50.0f);
    EXPECT_FLOAT_EQ(corner.centre.y, 25.0f);
    EXPECT_FLOAT_EQ(corner.centre.z, 50.0f);
    EXPECT_FLOAT_EQ(corner.halfSize.y, 25.0f);

    // Position 999 / 100 falls in column 9 and 0.5 in row 0. The lower border belongs to the grid
    // and the upper one does not, so 1000 is outside. At -0.5 a cast that truncates towards zero
    // would wrongly give column 0, and 1e30 does not fit an int at all, so both must be refused by
    // range.
    ASSERT_NE(streamer->GetChunkAt({999.0f, 0.0f, 0.5f}), nullptr);
    EXPECT_EQ(streamer->GetChunkAt({999.0f, 0.0f, 0.5f})->key, (ChunkKey{9, 0}));
    EXPECT_EQ(streamer->GetChunkAt({-0.5f, 0.0f, 10.0f}), nullptr);
    EXPECT_EQ(streamer->GetChunkAt({10.0f, 0.0f, 1000.0f}), nullptr);
    EXPECT_EQ(streamer->GetChunkAt({1e30f, 0.0f, -1e30f}), nullptr);
}

TEST(StreamingChunk, IsVisibleWhenItsBoxMeetsTheCameraView) {
    brenloch::test::EngineWorld world;
    auto camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetFarClipPlane(500.0f);
    // With a half depth of 50, the box centred at 540 spans 490 to 590 and crosses the far plane
    // at 500, while the one at 600 starts at 550. Testing only the centre would get the 540 case
    // wrong.
    const engine::Vector3 half{50.0f, 25.0f, 50.0f};
    const std::vector<std::pair<engine::Vector3, bool>> cases = {
        {{0.0f, 0.0f, 200.0f}, true},    // ahead
        {{0.0f, 0.0f, -200.0f}, false},  // behind
        {{0.0f, 0.0f, 540.0f}, true},    // only its near side lies within the far plane
        {{0.0f, 0.0f, 600.0f}, false},   // beyond the far plane
        {{0.0f, 0.0f, 30.0f}, true},     // around the camera
    };
    for (const auto& [centre, visible] : cases) {
        const brenloch::StreamingChunk chunk{.centre = centre, .halfSize = half};
        EXPECT_EQ(chunk.IsVisible(*camera), visible) << centre.z;
    }
}

TEST_F(ChunkStreamerTest, ImpossibleGridSettingsAreReportedAndStreamNothing) {
    // The sizes are zero, negative, and so small that a world 1000 wide would need ten million
    // columns and as many rows, far more cells than an int can count.
    const std::vector<std::pair<float, float>> sizes = {{0.0f, 100.0f}, {100.0f, -1.0f}, {0.0001f, 0.0001f}};
    for (const auto& size : sizes) {
        const float sizeX = size.first;
        const float sizeZ = size.second;
        // Without clearing, the error logged for the previous size would satisfy the check for
        // this one.
        world.log().Clear();
        MakeStreamer({50.0f, 0.0f, 50.0f}, [&](ChunkStreamer& s) {
            s.chunkSizeX = sizeX;
            s.chunkSizeZ = sizeZ;
        });
        world.StepSeconds(2.0);
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, ChunkStreamer::kBadGridError)) << sizeX;
        EXPECT_EQ(streamer->totalChunks(), 0);
        EXPECT_EQ(streamer->GetChunkAt({50.0f, 0.0f, 50.0f}), nullptr);
        // With no cells to wait for, the first load counts as done, so code waiting for it is not
        // blocked by a bad grid.
        EXPECT_TRUE(streamer->isFirstLoadDone());
        // The next round replaces only the reference, so this round's streamer is switched off to
        // keep it from running beside the new one.
        streamer->gameObject().SetActive(false);
    }
}

TEST_F(ChunkStreamerTest, FirstLoadHoldsTheGameUntilTheNearbyCellsAreIn) {
    auto body = player->AddComponent<engine::Rigidbody>();
    auto overlay = engine::GameObject::Create("Overlay")->AddComponent<engine::CanvasGroup>();
    // Starts transparent and open to clicks, so the values checked after MakeStreamer must have
    // been set by the streamer. They are checked before any frame runs: the overlay has to be up
    // as soon as the streamer wakes.
    overlay->SetAlpha(0.0f);
    overlay->SetBlocksRaycasts(false);
    MakeStreamer({550.0f, 0.0f, 550.0f}, [&](ChunkStreamer& s) {
        s.playerBody = body;
        s.loadingOverlay = overlay;
    });
    EXPECT_FLOAT_EQ(overlay->alpha(), 1.0f);
    EXPECT_TRUE(overlay->blocksRaycasts());

    world.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FLOAT_EQ(streamer->GetLoadedFraction(), 0.0f);

    // Measured in unscaled time because the scaled clock stands still while the time scale is 0.
    // The five seconds only bound the wait.
    while (loader->loads.empty() && engine::Time::unscaledTime() < 5.0f)
        world.Step();
    EXPECT_GE(engine::Time::unscaledTime(), ChunkStreamer::kFirstLoadDelay);

    // Two cells per frame, nearest first, while the game stays held.
    std::vector<std::size_t> loadedPerFrame;
    while (!streamer->isFirstLoadDone() && loadedPerFrame.size() < 20) {
        // The count is taken before the step, so an entry tells how many loads the frames so far
        // have made. The ninth load and the end of the first load fall in different frames, which
        // is why 9 still appears in the list.
        loadedPerFrame.push_back(loader->loads.size());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_TRUE(body->isKinematic());
        world.Step();
    }
    EXPECT_EQ(loadedPerFrame, (std::vector<std::size_t>{2, 4, 6, 8, 9}));
    EXPECT_EQ(loader->loads.front(), (ChunkKey{5, 5}));
    EXPECT_EQ(LoadedCells(*streamer), Block(4, 6, 4, 6));

    EXPECT_TRUE(streamer->isFirstLoadDone());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(body->isKinematic());
    // The reported distance belongs to the nearest cells left out, such as (7, 5): its centre is
    // 200 away along x and 25 up, and the root of 200² + 25² is 201.556. The expected text stops
    // at two decimals, so it matches that value without depending on further digits.
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info,
                                     std::string(ChunkStreamer::kFirstLoadStoppedLog) + "201.55"));
    // Nine of the 100 cells are loaded.
    EXPECT_FLOAT_EQ(streamer->GetLoadedFraction(), 0.09f);

    // The game is released before the overlay is gone: it still blocks clicks at this point and
    // stops only once it has faded out.
    EXPECT_TRUE(overlay->blocksRaycasts());
    world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.0f);
    EXPECT_FALSE(overlay->blocksRaycasts());
}

// A missing player must not leave the game frozen: the time scale stays 1 although the first load
// never finishes.
TEST_F(ChunkStreamerTest, WithoutAPlayerNothingStartsAndTimeRuns) {
    streamer = brenloch::test::chunk_scene::MakeStreamer<RecordingChunkLoader>([](ChunkStreamer&) {});
    loader = streamer->GetComponent<RecordingChunkLoader>();
    world.StepSeconds(3.0);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, ChunkStreamer::kPlayerMissingError));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(streamer->isFirstLoadDone());
    EXPECT_TRUE(loader->loads.empty());
}

// Small cells without height, so the distances are whole cell steps: a cell loads within 120 and
// unloads beyond 160.
TEST_F(ChunkStreamerTest, CellsLoadAndUnloadAsThePlayerMoves) {
    // The world becomes 5 by 5 cells. Ten loads and ten unloads per pass exceed the largest change
    // between two cases below, six unloads in the last one, so the pass limits do not shape the
    // results.
    MakeStreamer({50.0f, 0.0f, 50.0f}, [](ChunkStreamer& s) {
        s.worldSizeX = s.worldSizeZ = 500.0f;
        s.chunkHeight = 0.0f;
        s.loadDistance = 120.0f;
        s.unloadDistance = 160.0f;
        s.maxLoadsPerPass = s.maxUnloadsPerPass = 10;
        s.preloadCells = 1;
    });
    RunFirstLoad();

    struct Case {
        engine::Vector3 position;
        std::set<ChunkKey> loaded;
    };
    // The cases build on each other, since a cell between 120 and 160 away keeps the state the
    // earlier positions gave it. In the first case (1, 1) is 141 away and stays out, while in the
    // second (0, 1) is equally far and stays in.
    const std::vector<Case> cases = {
        {{50.0f, 0.0f, 50.0f}, {{0, 0}, {1, 0}, {0, 1}}},
        // (0, 1) is 141 away: not due for loading, not far enough to unload.
        {{150.0f, 0.0f, 50.0f}, {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 1}}},
        {{350.0f, 0.0f, 50.0f}, {{2, 0}, {3, 0}, {4, 0}, {3, 1}}},
        {{350.0f, 0.0f, 250.0f}, {{3, 1}, {2, 2}, {3, 2}, {4, 2}, {3, 3}}},
        // Within the same cell: (4, 3) comes within 99; (2, 2) and (3, 1) at 133 stay.
        {{380.0f, 0.0f, 280.0f}, {{3, 1}, {2, 2}, {3, 2}, {4, 2}, {3, 3}, {4, 3}}},
        {{-500.0f, 0.0f, -500.0f}, {}},
    };
    for (const auto& [position, loaded] : cases) {
        player->transform().SetPosition(position);
        world.StepSeconds(2.0);
        EXPECT_EQ(LoadedCells(*streamer), loaded) << position.x << ", " << position.z;
    }
    // The last position is out of reach of the whole grid, so loads and unloads must balance: 3 +
    // 2 + 3 + 4 + 1 = 13 loads against 4 + 3 + 6 = 13 unloads.
    EXPECT_EQ(loader->unloads.size(), loader->loads.size());
}

TEST_F(ChunkStreamerTest, APassLoadsAndUnloadsAFewCellsAndRunsOnRealTime) {
    MakeStreamer({550.0f, 0.0f, 550.0f});
    RunFirstLoad();
    // Must come after the first load, which sets the scale back to 1 when it ends. With scaled
    // time stopped, the passes can only go on if they are timed by the unscaled clock.
    engine::Time::SetTimeScale(0.0f);
    // Six cells due for loading ((7, 5), (7, 4), (7, 6), (8, 4..6)) and three beyond unloading ((4, 4..6)).
    player->transform().SetPosition({750.0f, 0.0f, 550.0f});

    struct Change {
        float time;
        std::size_t loads;
        std::size_t unloads;
    };
    std::vector<Change> changes;
    const std::size_t loadsBefore = loader->loads.size();
    while (engine::Time::unscaledTime() < 6.0f) {
        world.Step();
        const std::size_t loads = loader->loads.size() - loadsBefore;
        const std::size_t unloads = loader->unloads.size();
        // Keeps the frame before the first pass as the starting entry, then only frames in which a
        // count changed, so later entries stand for one pass.
        if (changes.empty() || changes.back().loads != loads || changes.back().unloads != unloads)
            changes.push_back({engine::Time::unscaledTime(), loads, unloads});
    }
    // The starting entry and three passes: six loads at two per pass take three, and three unloads
    // at two per pass are finished in the second.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[1].loads, 2u);
    EXPECT_EQ(changes[1].unloads, 2u);
    EXPECT_EQ(changes[2].loads, 4u);
    EXPECT_EQ(changes[2].unloads, 3u);
    EXPECT_EQ(changes[3].loads, 6u);
    EXPECT_EQ(changes[3].unloads, 3u);
    // Starts at 2 because entry 0 is just the first frame observed, so its gap to the first pass
    // says nothing about the interval.
    for (std::size_t i = 2; i < changes.size(); ++i)
        EXPECT_GE(changes[i].time - changes[i - 1].time, 0.5f) << i;
    EXPECT_EQ(loader->loads[loadsBefore], (ChunkKey{7, 5}));
    // The three cells to unload all lie in column 4; which of them goes first is left open.
    EXPECT_EQ(loader->unloads.front().x, 4);
    EXPECT_EQ(LoadedCells(*streamer), Block(5, 8, 4, 6));
}

// Without height the distances to the cell are 220, 240, 260 and 220. The first and last positions
// are the same but end in different states: at 220 a loaded cell is kept and an unloaded one is
// not loaded, so the result depends on where the player came from.
TEST_F(ChunkStreamerTest, BorderCellsKeepTheirStateBetweenTheLoadAndUnloadDistances) {
    MakeStreamer({550.0f, 0.0f, 550.0f}, [](ChunkStreamer& s) { s.chunkHeight = 0.0f; });
    RunFirstLoad();
    struct Case {
        float playerX;
        ChunkState state;
    };
    // Cell (5, 5) has its centre at x = 550.
    const std::vector<Case> cases = {{770.0f, ChunkState::Loaded},
                                     {790.0f, ChunkState::Loaded},
                                     {810.0f, ChunkState::Unloaded},
                                     {770.0f, ChunkState::Unloaded}};
    for (const auto& [playerX, state] : cases) {
        player->transform().SetPosition({playerX, 0.0f, 550.0f});
        world.StepSeconds(3.0);
        EXPECT_EQ(Chunk({5, 5}).state, state) << playerX;
    }
}

enum class FailedDuring { FirstLoad, Pass, ManualLoad };

class FailedChunkTest : public ChunkStreamerTest, public ::testing::WithParamInterface<FailedDuring> {};

TEST_P(FailedChunkTest, IsLoggedLeftUnloadedAndTriedAgain) {
    // The cell decides who asks for it first: (5, 5) is under the player during the first load,
    // (7, 5) comes into reach only after the move to x = 650, and (0, 0) is too far away for
    // anything but a manual call.
    const ChunkKey failing = GetParam() == FailedDuring::FirstLoad ? ChunkKey{5, 5}
                             : GetParam() == FailedDuring::Pass    ? ChunkKey{7, 5}
                                                                   : ChunkKey{0, 0};
    MakeStreamer({550.0f, 0.0f, 550.0f});
    // Setting this after the streamer woke is early enough, because loads start only once frames
    // are stepped.
    loader->failOnce.insert(failing);
    RunFirstLoad();
    if (GetParam() == FailedDuring::Pass) {
        player->transform().SetPosition({650.0f, 0.0f, 550.0f});
        // Stops in the frame of the first attempt. Running longer would let a later pass repeat
        // the load, and the count of one below would fail.
        while (loader->LoadsOf(failing) == 0 && engine::Time::unscaledTime() < 10.0f)
            world.Step();
    } else if (GetParam() == FailedDuring::ManualLoad) {
        streamer->LoadChunk(failing);
    }
    ASSERT_EQ(loader->LoadsOf(failing), 1);
    EXPECT_EQ(Chunk(failing).state, ChunkState::Unloaded);
    EXPECT_EQ(LoadedCells(*streamer).count(failing), 0u);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, failing.Text()));

    // A cell in reach is picked up again by a later pass, but (0, 0) is out of reach and needs a
    // second manual call. The loader forgets a cell after failing it once, so the second attempt
    // succeeds.
    if (GetParam() == FailedDuring::ManualLoad)
        streamer->LoadChunk(failing);
    else
        world.StepSeconds(1.5);
    EXPECT_EQ(loader->LoadsOf(failing), 2);
    EXPECT_EQ(Chunk(failing).state, ChunkState::Loaded);
}

INSTANTIATE_TEST_SUITE_P(Streaming, FailedChunkTest,
                         ::testing::Values(FailedDuring::FirstLoad, FailedDuring::Pass,
                                           FailedDuring::ManualLoad));

TEST_F(ChunkStreamerTest, ManualLoadAndUnloadFollowTheCellStates) {
    MakeStreamer({550.0f, 0.0f, 550.0f});
    RunFirstLoad();
    // Neither call may reach the loader: (5, 5) is already loaded, and column 42 is outside the
    // grid.
    streamer->LoadChunk({5, 5});
    streamer->LoadChunk({42, 0});
    EXPECT_EQ(loader->LoadsOf({5, 5}), 1);

    streamer->UnloadChunk({0, 9});
    EXPECT_TRUE(loader->unloads.empty());
    // The states are checked without stepping a frame, which works because the recording loader
    // finishes inside the call.
    streamer->LoadChunk({0, 9});
    EXPECT_EQ(Chunk({0, 9}).state, ChunkState::Loaded);
    streamer->UnloadChunk({0, 9});
    EXPECT_EQ(Chunk({0, 9}).state, ChunkState::Unloaded);
    EXPECT_EQ(loader->unloads, (std::vector<ChunkKey>{{0, 9}}));
}

TEST_F(ChunkStreamerTest, UnloadAllEmptiesTheWorldAndClearsTheFirstLoad) {
    MakeStreamer({550.0f, 0.0f, 550.0f});
    RunFirstLoad();
    streamer->StartCoroutine(streamer->UnloadAllRoutine());
    // The flag falls as soon as the routine starts, before any cell had a frame to unload in.
    EXPECT_FALSE(streamer->isFirstLoadDone());
    world.Step(20);
    EXPECT_TRUE(LoadedCells(*streamer).empty());
    EXPECT_EQ(loader->unloads.size(), 9u);
}

TEST_F(ChunkStreamerTest, LoaderIsTheReferencedOneThenTheObjectsOwnThenAnAddedDefault) {
    auto elsewhere = engine::GameObject::Create("Elsewhere")->AddComponent<brenloch::NullChunkLoader>();
    // The object also carries its own recording loader, so this shows that the reference wins.
    MakeStreamer({550.0f, 0.0f, 550.0f}, [&](ChunkStreamer& s) { s.loaderReference = elsewhere; });
    EXPECT_EQ(streamer->loader(), elsewhere.get());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, ChunkStreamer::kLoaderFromReferenceLog));

    // A transform is a valid reference but no chunk loader, so the search moves on to the loader
    // on the streamer's own object.
    MakeStreamer({550.0f, 0.0f, 550.0f}, [&](ChunkStreamer& s) { s.loaderReference = player->transform(); });
    EXPECT_EQ(streamer->loader(), loader.get());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, ChunkStreamer::kLoaderOnObjectLog));

    // Calls the shared builder directly, because the fixture's version would add a recording
    // loader and the default would never be needed.
    streamer =
        brenloch::test::chunk_scene::MakeStreamer([&](ChunkStreamer& s) { s.player = &player->transform(); });
    const auto added = streamer->GetComponent<brenloch::SceneObjectChunkLoader>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(streamer->loader(), added.get());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, ChunkStreamer::kDefaultLoaderLog));
}

TEST_F(ChunkStreamerTest, DisablingStopsTheFirstLoadAndThePasses) {
    MakeStreamer({550.0f, 0.0f, 550.0f});
    // One frame is enough for the first load to stop time but too short for its starting delay, so
    // no cell has been requested when the streamer is disabled.
    world.Step();
    streamer->SetEnabled(false);
    world.StepSeconds(3.0);
    EXPECT_FALSE(streamer->isActive());
    EXPECT_TRUE(loader->loads.empty());
    // The time scale stays where the first load put it.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

}  // namespace
