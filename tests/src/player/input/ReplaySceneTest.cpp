/*
 * Loads the reader scene from a content folder written for the test and checks the InputReader
 * found in it. The fixture writes the files and makes that folder the global content root,
 * LoadReader turns scene text into a reader, and Play feeds replayed key events while stepping the
 * world. The tests follow replayed keys to the reader's answers, compare a clone's actions with
 * the original's, and expect broken fields or a broken actions file to end up in the log.
 */
#include <gtest/gtest.h>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/input/events/InputReplay.h"
#include "tests/src/player/input/ReplayContent.h"
#include "tests/support/TempFolder.h"

extern "C" void BrenlochRegisterTypes();

namespace {

using brenloch::InputReader;

// The reader scene loaded from a content folder of its own, and the frame loop the player runs.
class ReplaySceneTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so previousContent already holds the earlier
    // root when Use replaces it. The files are written first, then the folder becomes the root.
    ReplaySceneTest() {
        BrenlochRegisterTypes();
        brenloch::test::player_input::WriteReaderContent(content.path());
        engine::ContentFolder::Use(content.path());
    }
    // The content root is global, so it is put back for later tests. This body runs before the
    // members are destroyed, so the root no longer points at the temporary folder when that goes
    // away.
    ~ReplaySceneTest() override { engine::ContentFolder::Use(previousContent); }

    // Returns null when the text yields no root object, so callers assert on the result before
    // using it. Looking at the first root is enough because the scene has a single object.
    engine::Ref<InputReader> LoadReader(const std::string& scene) {
        const auto roots = engine::SceneFileReader::LoadText(scene, "Main.scene.json");
        return roots.empty() ? nullptr : roots.front()->GetComponent<InputReader>();
    }

    // Feeds the replay as the player does: before each frame, the events due at its number and start time.
    void Play(engine::InputReplay& replay, int frames, const std::function<void()>& afterFrame) {
        // Frames count from 1 to match the numbers in the replay text. Events are queued before
        // the step so that the same frame already sees them; queued after it, they would show up
        // one frame late.
        for (int frame = 1; frame <= frames; ++frame) {
            replay.QueueDue(frame, world.clock().Now());
            world.Step();
            afterFrame();
        }
    }

    brenloch::test::FreshInput freshInput;
    brenloch::test::EngineWorld world;
    brenloch::test::TempFolder content;
    std::filesystem::path previousContent = engine::ContentFolder::root();
};

TEST_F(ReplaySceneTest, ReplayDrivesTheReaderOfALoadedScene) {
    auto reader = LoadReader(brenloch::test::player_input::kReaderScene);
    ASSERT_NE(reader, nullptr);
    auto probe = reader->gameObject().AddComponent<brenloch::test::player_input::ReaderProbe>();
    probe->reader = reader;
    probe->query = [](InputReader& r) { return r.WasJumpPressed(); };

    // At 60 frames per second, frame 7 is the first to start at or after 0.1 s.
    auto replay = engine::InputReplay::Parse(
        "frame 2 key down space\nframe 3 key up space\n"
        "frame 3 key down d\ntime 0.1 key down q\nframe 8 key up d\n",
        "level.replay");
    std::vector<float> moveX;
    std::vector<bool> swingHeld;
    Play(replay, 8, [&] {
        moveX.push_back(reader->GetMoveX());
        swingHeld.push_back(reader->IsSwingHeld());
    });

    // Entry 0 is frame 1. Space goes down on frame 2, so the press shows there alone, and the
    // release on frame 3 adds nothing.
    EXPECT_EQ(probe->inUpdate, (std::vector<bool>{false, true, false, false, false, false, false, false}));
    // The d key is down from frame 3 until its release on frame 8, which gives five ones and a
    // final zero.
    EXPECT_EQ(moveX, (std::vector<float>{0, 0, 1, 1, 1, 1, 1, 0}));
    // The timed q event enters with frame 7 and has no release, so swing is still held on frame 8.
    EXPECT_EQ(swingHeld, (std::vector<bool>{false, false, false, false, false, false, true, true}));
    EXPECT_EQ(replay.fedCount(), 5u);
    EXPECT_TRUE(world.log().entries().empty());
}

TEST_F(ReplaySceneTest, CloneSharesTheAssetsActionsAndCopiesItsOwnAction) {
    auto reader = LoadReader(brenloch::test::player_input::kReaderScene);
    ASSERT_NE(reader, nullptr);
    auto clone = engine::Object::Instantiate(*reader);
    ASSERT_NE(clone, nullptr);
    // Equal pointers mean both readers use the same action object from the asset, while swing
    // below must be a separate object with equal content.
    EXPECT_EQ(clone->jumpAction.action(), reader->jumpAction.action());
    EXPECT_EQ(clone->moveXAction.action(), reader->moveXAction.action());
    const engine::InputAction* swing = clone->swingAction.action();
    ASSERT_NE(swing, nullptr);
    EXPECT_NE(swing, reader->swingAction.action());
    EXPECT_EQ(swing->type(), engine::InputActionType::Button);
    ASSERT_EQ(swing->bindings().size(), 1u);
    EXPECT_EQ(swing->bindings()[0].path.ToString(), "<Keyboard>/q");
    const engine::InputAction* moveY = clone->moveYAction.action();
    ASSERT_NE(moveY, nullptr);
    ASSERT_EQ(moveY->bindings().size(), 1u);
    EXPECT_EQ(moveY->bindings()[0].composite, engine::CompositeType::Axis1D);
    // One negative key and two positive keys make three parts, since a list of keys gives one part
    // per key.
    EXPECT_EQ(moveY->bindings()[0].parts.size(), 3u);
    EXPECT_TRUE(world.log().entries().empty());
}

TEST_F(ReplaySceneTest, UnusableActionFieldsAreLoggedAndLeftEmpty) {
    std::string scene = brenloch::test::player_input::kReaderScene;
    // The searched text must occur in the scene exactly as written: if find fails,
    // std::string::replace throws out_of_range.
    const auto replace = [&](const std::string& from, const std::string& to) {
        scene.replace(scene.find(from), from.size(), to);
    };
    replace(R"({"asset": "input/Player.inputactions.json", "action": "Player/MoveX"})",
            R"({"asset": "../elsewhere.json", "action": "Player/MoveX"})");
    replace(R"({"asset": "input/Player.inputactions.json", "action": "Player/Dash"})", R"("Player/Dash")");
    LoadReader(scene);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "'../elsewhere.json' is not a path inside"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "dashAction"));
}

class BadActionsFileTest : public ReplaySceneTest, public testing::WithParamInterface<const char*> {};

TEST_P(BadActionsFileTest, IsReportedOnceAndTheReaderReadsNoInput) {
    // Overwrites the good file from the fixture, and has to do so before the scene is loaded.
    brenloch::test::player_input::WriteFile(content.path() / "input/Player.inputactions.json", GetParam());
    auto reader = LoadReader(brenloch::test::player_input::kReaderScene);
    ASSERT_NE(reader, nullptr);
    auto probe = reader->gameObject().AddComponent<brenloch::test::player_input::ReaderProbe>();
    probe->reader = reader;
    probe->query = [](InputReader& r) {
        return r.GetMoveX() != 0.0f || r.IsJumpHeld() || r.WasDashPressed();
    };

    world.Step(30);
    reader->DisableActions();
    reader->EnableActions();

    EXPECT_EQ(probe->inUpdate, std::vector<bool>(30, false));
    // Nine fields name this asset, and thirty frames plus a disable and enable have passed, yet
    // the failure may be logged just once.
    ASSERT_EQ(world.log().entries().size(), 1u) << world.log().entries().back().message;
    EXPECT_EQ(world.log().entries().front().level, engine::LogLevel::Error);
    EXPECT_NE(world.log().entries().front().message.find("Player.inputactions.json"), std::string::npos);
}

// The first text is valid JSON without any actions; the other two do not parse.
INSTANTIATE_TEST_SUITE_P(Files, BadActionsFileTest, testing::Values("{}", "not JSON", "[1, 2"));

}  // namespace
