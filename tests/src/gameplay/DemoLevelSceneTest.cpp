/*
 * Drives the real level content frame by frame with queued input and compares the outcome with
 * save entries, window texts, object positions, the cursor state and the log. The fixture's
 * constructor sets process-wide content state, LoadLevel brings the scene up, and the larger
 * helpers chain the smaller ones: PlayThrough runs PlayToBarrierTerminal, which runs LoadLevel,
 * OpenTheDoor and JumpOntoPlatform. Waits are mostly on conditions with a frame limit, so a level
 * that gets stuck fails instead of hanging. Progress lives in the save store, which outlasts a
 * scene, so a second LoadLevel inside one test acts as a revisit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Addressables.h"
#include "platform/content/AsyncOperationStatus.h"
#include "platform/core/app/Cursor.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/input/devices/Key.h"
#include "platform/input/events/InputEvent.h"
#include "platform/physics/layers/LayerTable.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/resources/ResourceKinds.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/gameplay/objectives/ObjectiveSequence.h"
#include "src/player/camera/CameraRig.h"
#include "src/ui/hud/ObjectiveWindow.h"
#include "src/ui/windows/WindowNames.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/KeyboardTyping.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

// Declared by hand at global scope with C linkage, so the name must match the definition exactly;
// inside the namespace's braces it would read as one of the tests' own helpers.
extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

constexpr const char* kDemoLevelKey = "Scenes/Level1";
// The objective texts are compared whole with the objective window's label, so a reworded
// objective in the content needs the same change here.
constexpr const char* kDemoLevelReachText = "Walk down the corridor";
constexpr const char* kDemoLevelDoorText = "Get through the door: the terminal's program opens it";
constexpr const char* kDemoLevelCoinsText = "Collect the three coins";
constexpr const char* kDemoLevelBarrierText = "Get past the barrier: the second terminal's program lifts it";
constexpr const char* kDemoLevelDoorProgram = "say open the door\nstep 2";
constexpr const char* kDemoLevelWrongBarrierProgram = "say lift the barrier\nstep two";
constexpr const char* kDemoLevelCheckpointText = "Jump down and reach the checkpoint";
// The player jumps near the platform's edge; its top is a step 0.25 m above the ground.
constexpr float kDemoLevelJumpZ = 17.4f;
// The jump starts once z passes 17.4, which is 0.6 m before this edge, so the forward walk carries
// the player over it in the air.
constexpr float kDemoLevelPlatformEdgeZ = 18.0f;
constexpr float kDemoLevelPlatformTop = 0.25f;
// The player passes the second coin here and the third a little further on.
constexpr float kDemoLevelSecondCoinZ = 13.0f;
// The barrier's height before and after the barrier program lifts it.
constexpr float kDemoLevelBarrierClosedY = kDemoLevelPlatformTop + 1.5f;
// With the closed height at 0.25 + 1.5 = 1.75, a lifted barrier stands at 1.75 + 3.5 = 5.25.
constexpr float kDemoLevelBarrierLift = 3.5f;
// The code editor's text area and its Run button, and the level menu's close button, in screen pixels.
constexpr engine::Vector2 kDemoLevelEditorArea{600, 800};
// These positions are tied to the layout of the content's canvas: a control moved there makes the
// clicks miss until the numbers follow.
constexpr engine::Vector2 kDemoLevelRunButton{960, 160};
constexpr engine::Vector2 kDemoLevelMenuCloseButton{1700, 960};

// The bundled level 1, loaded by its content key from the content's catalogue with the content's
// layers, on an empty save store whose backend does not answer. The test plays it with the keys and
// clicks a player would use: walk, jump, type the programs into the code editor and press Run.
class DemoLevelSceneTest : public ::testing::Test {
protected:
    DemoLevelSceneTest() {
        const std::filesystem::path content = test::SourceDir() / "content";
        // gtest builds a new fixture for each test, so when several tests share a process this
        // call is repeated and has to bear it.
        BrenlochRegisterTypes();
        engine::ContentFolder::Use(content);
        // Layers and catalogue are both set before a test body can run, because LoadLevel finds
        // the scene by key through the catalogue.
        engine::LayerTable::SetCurrent(engine::LayerTable::LoadFromContent(content));
        engine::SceneManager::SetCatalog(engine::SceneCatalog::Load(content));
    }
    // This body runs while the members are still alive, so the layer table and content folder are
    // put back before the world is torn down.
    ~DemoLevelSceneTest() override {
        engine::LayerTable::SetCurrent(engine::LayerTable());
        engine::ContentFolder::Use(previousContent_);
    }

    // Returns void because the ASSERT macros leave the function with a plain return. It may be
    // called again in the same test to visit the level a second time.
    void LoadLevel() {
        auto handle = engine::Addressables::LoadSceneAsync(kDemoLevelKey);
        ASSERT_TRUE(world.StepUntil([&] { return handle.isDone(); }));
        // Being done only says that the loading has ended, so success is checked separately.
        ASSERT_EQ(handle.Status(), engine::AsyncOperationStatus::Succeeded);
        // Hidden until a terminal opens it, so found below its canvas.
        engine::Transform* editor = engine::GameObject::Find("Canvas")->transform().Find("Code Editor");
        ASSERT_NE(editor, nullptr);
        // Kept as a reference because the editor is hidden for much of the play and could not be
        // found by name then. A second load points it at the new scene's editor.
        editor_ = &editor->gameObject();
    }

    // Steps until `done` holds, at most `limit` frames; false when it never did.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        // The condition is tested before each step, so one that already holds costs no frame.
        for (int frame = 0; frame < limit && !done(); ++frame)
            world.Step();
        // Asked once more so that the effect of the last allowed step counts. The condition is
        // therefore called again after it held, and it must give the same answer without side
        // effects.
        return done();
    }

    // Only queues the event: the key takes effect in the next step and stays down over the
    // following frames until Release is queued and a step has run.
    static void Hold(engine::Key key) { engine::InputSystem::QueueEvent(engine::InputEvent::KeyDown(key)); }
    static void Release(engine::Key key) { engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(key)); }
    void Click(engine::Vector2 position) {
        // The move is listed ahead of the button so that the press lands at the new position. The
        // release goes in a call of its own, which keeps press and release apart.
        test::TypeInFrame(world, {engine::InputEvent::MouseMove(position),
                                  engine::InputEvent::MouseButtonDown(engine::MouseButton::Left)});
        test::TypeInFrame(world, {engine::InputEvent::MouseButtonUp(engine::MouseButton::Left)});
    }

    // Clicks into the open editor, types the program and presses Run.
    void RunProgram(std::string_view program) {
        // The click gives the text field the keyboard, which an open editor can be without, as
        // after Escape. Nothing is cleared first, so the field should be empty for the program to
        // arrive as written.
        Click(kDemoLevelEditorArea);
        test::TypeText(world, program);
        Click(kDemoLevelRunButton);
    }
    // Replaces the last word of the program in the editor, as the player would with backspace.
    void FixLastWord(int erase, std::string_view typed) {
        Click(kDemoLevelEditorArea);
        // The click may leave the caret anywhere in the text, so Ctrl+End takes it to the end
        // before anything is erased. With erase 3 and typed "2", "step two" becomes "step " and
        // then "step 2".
        test::TypeInFrame(world, {engine::InputEvent::KeyDown(engine::Key::End, engine::KeyModifiers::Ctrl)});
        for (int i = 0; i < erase; ++i)
            test::TypeInFrame(world, {engine::InputEvent::KeyDown(engine::Key::Backspace)});
        test::TypeText(world, typed);
        Click(kDemoLevelRunButton);
    }

    // Sends the key going down and no release, which is enough for keys that act on the press;
    // walking needs Hold and Release.
    void Press(engine::Key key) { test::TypeInFrame(world, {engine::InputEvent::KeyDown(key)}); }
    void MoveMouse(engine::Vector2 position) {
        test::TypeInFrame(world, {engine::InputEvent::MouseMove(position)});
    }
    // The search by name passes over hidden objects, so this is true for an object that is
    // switched off as well as for one that no longer exists.
    static bool Gone(const char* name) { return engine::GameObject::Find(name) == nullptr; }
    static float Coins() { return ResourceBank::Instance()->GetAmount(ResourceKinds::kMainCurrencyId); }
    static CameraRig& Rig() { return *engine::GameObject::Find("Rig")->GetComponent<CameraRig>(); }

    // An id that was never saved and an entry that is saved but not done both give false.
    static bool ProgressDone(const std::string& id) {
        const auto entry = SaveStore::FindProgressEntry(id);
        return entry.has_value() && entry->done;
    }
    static ObjectiveWindow& Window() {
        return *dynamic_cast<ObjectiveWindow*>(WindowManager::Instance()->GetWindow(WindowNames::kObjective));
    }
    static std::string WindowText() { return Window().textLabel->text(); }
    static engine::Vector3 PlayerPosition() {
        return engine::GameObject::Find("Player")->transform().position();
    }
    // Asks for the whole chain of parents, so the editor counts as open only when its canvas is
    // active too.
    bool EditorOpen() const { return editor_->activeInHierarchy(); }
    std::string Report() const { return EditorLine("Check Report"); }
    // The line above the editor that says what the open terminal's program is to be.
    std::string TaskLine() const { return EditorLine("Task Line"); }
    // Goes down from the kept editor reference instead of searching the scene, so a line can be
    // read while the editor is closed, as the door test does with the report.
    std::string EditorLine(const char* name) const {
        return editor_->transform().Find(name)->gameObject().GetComponent<engine::TMP_Text>()->text();
    }

    // Every error but the unreachable backend's.
    std::vector<std::string> LevelErrors() {
        // Returns the messages rather than a count, so a comparison with an empty list prints what
        // went wrong. Entries from before a log().Clear() are not seen.
        std::vector<std::string> errors;
        for (const engine::LogEntry& entry : world.log().entries()) {
            if (entry.level >= engine::LogLevel::Error &&
                !std::string_view(entry.message).starts_with("Backend"))
                errors.push_back(entry.message);
        }
        return errors;
    }

    // Forward until the door terminal opens the editor, then the door program; the door opens.
    void OpenTheDoor() {
        Hold(engine::Key::W);
        ASSERT_TRUE(StepUntil([this] { return EditorOpen(); }, 240));
        // W is let go before the program is typed, or the player would set off again by himself
        // once the door opens.
        Release(engine::Key::W);
        RunProgram(kDemoLevelDoorProgram);
        // A closed editor is the sign that the program was accepted; a rejected one leaves it
        // open.
        ASSERT_FALSE(EditorOpen());
    }
    // Forward until the door terminal opens the editor; the player comes to a stop before it.
    void WalkIntoTheDoorTerminal() {
        Hold(engine::Key::W);
        ASSERT_TRUE(StepUntil([this] { return EditorOpen(); }, 240));
        Release(engine::Key::W);
        // The pause lets the walk run out, so that tests can take z afterwards and expect it to
        // stay within 0.05.
        world.StepSeconds(1.0);
    }
    static const UiWindow& LevelMenu() {
        return *WindowManager::Instance()->GetWindow(WindowManager::kQuickWindowName);
    }
    // The door program, then on over the coins and both platforms to the barrier terminal.
    void PlayToBarrierTerminal() {
        LoadLevel();
        OpenTheDoor();
        // W stays down from here through the jump until the barrier's editor opens, since
        // JumpOntoPlatform presses only Space and relies on its caller for the forward movement.
        Hold(engine::Key::W);
        ASSERT_TRUE(StepUntil([] { return PlayerPosition().z > kDemoLevelJumpZ; }, 300));
        JumpOntoPlatform();
        ASSERT_TRUE(StepUntil([this] { return EditorOpen(); }, 240));
        Release(engine::Key::W);
    }
    // A jump from the platform's edge onto it.
    void JumpOntoPlatform() {
        test::TypeInFrame(world, {engine::InputEvent::KeyDown(engine::Key::Space)});
        // The player's position is 1.0 above what he stands on, so standing on the platform means
        // y = 1.25. Waiting for y above 1.35 first matters: on the way up from 1.0 he passes 1.25
        // too, and the landing check below would take that for a landing.
        ASSERT_TRUE(StepUntil([] { return PlayerPosition().y > 1.1f + kDemoLevelPlatformTop; }, 60))
            << "the jump takes off above the platform";
        // Accepts y between 1.23 and 1.27, which after the wait above can only be met on the way
        // down.
        ASSERT_TRUE(StepUntil(
            [] { return std::abs(PlayerPosition().y - 1.0f - kDemoLevelPlatformTop) < 0.02f; }, 120))
            << "the player lands on the platform";
    }
    void PlayThrough() {
        PlayToBarrierTerminal();
        RunProgram("say lift the barrier\nstep 2");
        Hold(engine::Key::W);
        // The level record is what marks the end of the level here, so the walk goes on until it
        // is saved, past the barrier and the checkpoint.
        ASSERT_TRUE(StepUntil([] { return SaveStore::FindLevelRecord(1).has_value(); }, 600));
        Release(engine::Key::W);
    }

    // Members are built in this order before the constructor's body and destroyed in reverse after
    // the destructor's, so the input outlives the world and the save sandbox goes before both.
    test::FreshInput input;
    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    engine::Ref<engine::GameObject> editor_;

private:
    // The initializer runs before the constructor's body, so it catches the folder in use before
    // ContentFolder::Use replaces it. Assigned after that call, it would hold the test's own
    // folder.
    std::filesystem::path previousContent_ = engine::ContentFolder::root();
};

TEST_F(DemoLevelSceneTest, TheDoorTerminalOpensTheEditorAndItsProgramOpensTheDoor) {
    LoadLevel();
    // Taken while the door is still visible: once it is opened it is switched off and a search by
    // name finds nothing.
    const engine::Ref<engine::GameObject> door = engine::GameObject::Find("Door");
    world.Step();
    EXPECT_TRUE(Window().isOpen);
    EXPECT_EQ(WindowText(), kDemoLevelReachText);
    EXPECT_FALSE(EditorOpen());

    Hold(engine::Key::W);
    ASSERT_TRUE(StepUntil([] { return ProgressDone("level1.reach"); }, 120));
    EXPECT_EQ(WindowText(), kDemoLevelDoorText);
    ASSERT_TRUE(StepUntil([this] { return EditorOpen(); }, 120));
    EXPECT_NE(TaskLine().find("The door opens for a program of say and step lines"), std::string::npos)
        << TaskLine();
    // W is still held during these two seconds, so the position check proves that the player is
    // kept back and has not merely stopped walking.
    world.StepSeconds(2.0);
    EXPECT_LT(PlayerPosition().z, 8.5f) << "the closed door holds the player";
    Release(engine::Key::W);

    RunProgram(kDemoLevelDoorProgram);
    EXPECT_FALSE(door->activeSelf());
    EXPECT_FALSE(EditorOpen());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info,
                                     std::string("text of Check Report was: ") + kDemoLevelDoorProgram))
        << "the checked program is reported";
    EXPECT_EQ(Report(), "") << "the door's report is cleared for the barrier's editor";
    Hold(engine::Key::W);
    ASSERT_TRUE(StepUntil([] { return ProgressDone("level1.door"); }, 120));
    EXPECT_EQ(WindowText(), kDemoLevelCoinsText);
    EXPECT_EQ(LevelErrors(), std::vector<std::string>{});
}

TEST_F(DemoLevelSceneTest, TheBarrierProgramIsRejectedWithItsLineUntilItIsFixed) {
    PlayToBarrierTerminal();
    EXPECT_TRUE(ProgressDone("level1.coins"));
    EXPECT_EQ(ResourceBank::Instance()->GetAmount(ResourceKinds::kMainCurrencyId), 3.0f);
    EXPECT_EQ(WindowText(), kDemoLevelBarrierText);
    const engine::Ref<engine::GameObject> barrier = engine::GameObject::Find("Barrier");
    // Measured before the program runs, so the lift is checked as a difference from where the
    // barrier really stood.
    const float closedY = barrier->transform().position().y;
    EXPECT_EQ(Report(), "") << "the door's report is gone when the barrier's editor opens";
    EXPECT_NE(TaskLine().find("The barrier lifts for a program of say and step lines"), std::string::npos)
        << TaskLine();

    RunProgram(kDemoLevelWrongBarrierProgram);
    EXPECT_TRUE(EditorOpen()) << "a wrong program keeps the editor open";
    EXPECT_NE(Report().find("step needs a whole number"), std::string::npos) << Report();
    EXPECT_NE(Report().find("line 2"), std::string::npos) << Report();

    // Erases the three letters of "two" and leaves the rest of the rejected program in place,
    // which also shows that the editor kept the text.
    FixLastWord(3, "2");
    EXPECT_FALSE(EditorOpen());
    // The barrier moves over time, so its height is read only after the lift has had time to end.
    world.StepSeconds(1.5);
    EXPECT_NEAR(barrier->transform().position().y, closedY + 3.5f, 0.01f) << "the barrier is lifted";
    EXPECT_EQ(WindowText().find("Lift"), std::string::npos)
        << "the objective asks for no lifting: " << WindowText();
    EXPECT_EQ(LevelErrors(), std::vector<std::string>{});
}

TEST_F(DemoLevelSceneTest, TheWholeLevelSavesItsObjectivesCheckpointAndRecord) {
    PlayThrough();
    // Each id belongs to one objective, and the trailing id in the message tells which of them was
    // not saved.
    for (const char* id :
         {"level1.reach", "level1.door", "level1.coins", "level1.barrier", "level1.checkpoint"})
        EXPECT_TRUE(ProgressDone(id)) << id;
    const auto checkpoints = SaveStore::GetCheckpoints();
    ASSERT_EQ(checkpoints.size(), 1u);
    EXPECT_EQ(checkpoints[0].id, "level1.descent");
    EXPECT_EQ(checkpoints[0].sceneName, "Level1");
    EXPECT_EQ(checkpoints[0].level, 1);
    EXPECT_TRUE(checkpoints[0].reached);
    EXPECT_EQ(checkpoints[0].position.z, 32.0f) << "the save point beyond the checkpoint";
    EXPECT_TRUE(ObjectiveSequence::Instance()->IsComplete());
    EXPECT_FALSE(Window().isOpen);
    EXPECT_EQ(LevelErrors(), std::vector<std::string>{});
}

TEST_F(DemoLevelSceneTest, ARevisitSkipsEveryObjectiveAsDoneAndStartsAtTheCheckpoint) {
    PlayThrough();
    // Emptied so that the "done: true" lines looked for below can only come from the second visit.
    world.log().Clear();
    LoadLevel();
    // A few frames for the fresh scene to apply the saved progress before it is inspected.
    world.Step(8);

    for (const char* objective :
         {"Reach Zone", "Door Passage", "Collect Coins", "Barrier Passage", "Checkpoint"})
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info,
                                         std::string("Objective ") + objective + " done: true"))
            << objective;
    EXPECT_TRUE(ObjectiveSequence::Instance()->IsComplete());
    EXPECT_FALSE(Window().isOpen);
    for (const char* gone : {"Coin 1", "Coin 2", "Coin 3", "Level Done Flag"})
        EXPECT_TRUE(Gone(gone)) << gone << " stays hidden";
    EXPECT_TRUE(Gone("Door")) << "the door passed before stands open";
    // The barrier is already up when the scene is ready, so there is no closed height to measure
    // and the constants give it: 1.75 + 3.5 = 5.25.
    EXPECT_NEAR(engine::GameObject::Find("Barrier")->transform().position().y,
                kDemoLevelBarrierClosedY + kDemoLevelBarrierLift, 0.01f)
        << "the barrier passed before stands lifted";
    EXPECT_NEAR(PlayerPosition().z, 32.0f, 0.5f);
    // Still three: the revisit neither pays the coins out again nor loses them.
    EXPECT_EQ(ResourceBank::Instance()->GetAmount(ResourceKinds::kMainCurrencyId), 3.0f);
    EXPECT_EQ(LevelErrors(), std::vector<std::string>{});
}

TEST_F(DemoLevelSceneTest, ThePlayerWalksUpTheStepOntoTheWalkwayWithoutAJump) {
    LoadLevel();
    OpenTheDoor();
    Hold(engine::Key::W);
    // Waits for z above 19.0, a full metre past the edge, so the player is well on the walkway and
    // not just touching the step. No Space is pressed on the way.
    ASSERT_TRUE(StepUntil([] { return PlayerPosition().z > kDemoLevelPlatformEdgeZ + 1.0f; }, 300))
        << "the step does not stop the walk";
    Release(engine::Key::W);
    world.StepSeconds(0.5);
    EXPECT_NEAR(PlayerPosition().y, 1.0f + kDemoLevelPlatformTop, 0.02f)
        << "the player stands on the walkway";
}

TEST_F(DemoLevelSceneTest, CoinsTakenOverTwoVisitsCompleteTheCoinsAndTheRoadGoesOn) {
    LoadLevel();
    OpenTheDoor();
    Hold(engine::Key::W);
    ASSERT_TRUE(StepUntil([] { return Coins() == 2.0f; }, 300));
    Release(engine::Key::W);
    world.StepSeconds(0.5);
    // Guards the setup: the rest of the test means something only if the player stopped before z =
    // 14 with the third coin still ahead.
    ASSERT_LT(PlayerPosition().z, kDemoLevelSecondCoinZ + 1.0f) << "the third coin is left behind";
    EXPECT_FALSE(ProgressDone("level1.coins"));

    world.log().Clear();
    LoadLevel();
    world.Step(8);
    EXPECT_TRUE(Gone("Door")) << "the door passed before stands open";
    EXPECT_TRUE(Gone("Coin 1"));
    EXPECT_TRUE(Gone("Coin 2"));
    EXPECT_FALSE(Gone("Coin 3"));
    EXPECT_EQ(WindowText(), kDemoLevelCoinsText);
    // The second visit has just one coin left to take, so reaching the objective shows that the
    // two saved ones are counted with it.
    Hold(engine::Key::W);
    ASSERT_TRUE(StepUntil([] { return ProgressDone("level1.coins"); }, 400))
        << "the third coin completes them";
    EXPECT_EQ(Coins(), 3.0f);
    EXPECT_EQ(WindowText(), kDemoLevelBarrierText) << "the barrier objective begins";
    // The walk to the third coin leads past the door's terminal again, and this time it must not
    // interrupt.
    EXPECT_FALSE(EditorOpen()) << "the door's terminal on the way asks for no program again";

    ASSERT_TRUE(StepUntil([] { return PlayerPosition().z > kDemoLevelJumpZ; }, 300));
    JumpOntoPlatform();
    ASSERT_TRUE(StepUntil([this] { return EditorOpen(); }, 240));
    Release(engine::Key::W);
    RunProgram("say lift the barrier\nstep 2");
    Hold(engine::Key::W);
    ASSERT_TRUE(StepUntil([] { return ProgressDone("level1.barrier"); }, 300));
    Release(engine::Key::W);
    EXPECT_EQ(WindowText(), kDemoLevelCheckpointText) << "the checkpoint objective begins";
    EXPECT_EQ(LevelErrors(), std::vector<std::string>{});
}

TEST_F(DemoLevelSceneTest, TheLevelMenuOpensByMOrEscapeAndClosesByItsButtonByMAndByEscape) {
    LoadLevel();
    world.Step();
    const UiWindow& menu = LevelMenu();
    // Each row pairs the key that opens the menu with one way of closing it, so both opening keys
    // and all three ways of closing are covered in one loaded level.
    const struct {
        const char* way;
        engine::Key open;
        std::function<void()> close;
    } ways[] = {
        {"M, then its close button", engine::Key::M, [this] { Click(kDemoLevelMenuCloseButton); }},
        {"Escape, then M", engine::Key::Escape, [this] { Press(engine::Key::M); }},
        {"M, then Escape", engine::Key::M, [this] { Press(engine::Key::Escape); }},
        {"Escape, then Escape", engine::Key::Escape, [this] { Press(engine::Key::Escape); }},
    };
    for (const auto& way : ways) {
        // Names the row in a failure message, since the same assertions run for each of them.
        SCOPED_TRACE(way.way);
        Press(way.open);
        ASSERT_TRUE(menu.isOpen) << "the key opens the menu";
        EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None) << "the cursor is free to click";
        // The menu's own keys answer from a second after it opened.
        world.StepSeconds(1.5);
        EXPECT_EQ(menu.canvasGroup->alpha(), 1.0f) << "the menu shows while the game is paused";
        way.close();
        world.Step();
        EXPECT_FALSE(menu.isOpen);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked) << "play has the mouse again";
        world.StepSeconds(0.5);
    }
    // After the last round the walk is tried for real: a menu that left the game paused or kept
    // the keys would hold the player in place.
    const float z = PlayerPosition().z;
    Hold(engine::Key::W);
    world.StepSeconds(0.5);
    Release(engine::Key::W);
    EXPECT_GT(PlayerPosition().z, z + 1.0f) << "the player walks on";
    EXPECT_EQ(LevelErrors(), std::vector<std::string>{});
}

TEST_F(DemoLevelSceneTest, LettersTypedIntoTheEditorStayInItAndOpenNoMenu) {
    LoadLevel();
    WalkIntoTheDoorTerminal();
    const UiWindow& menu = LevelMenu();
    const float z = PlayerPosition().z;

    // The text contains m, which opens the menu in play, and s, which is a movement key, so typing
    // it would show at once if keys leaked out of the editor.
    constexpr const char* kProgram = "say move a member\nstep 2";
    Click(kDemoLevelEditorArea);
    test::TypeWithKeys(world, kProgram);
    EXPECT_FALSE(menu.isOpen) << "the M typed opens no menu";
    EXPECT_EQ(
        editor_->transform().Find("Program")->gameObject().GetComponent<engine::TMP_InputField>()->text(),
        kProgram);
    EXPECT_NEAR(PlayerPosition().z, z, 0.05f) << "the W and the S typed walk nowhere";

    Click(kDemoLevelRunButton);
    EXPECT_FALSE(EditorOpen()) << "the typed program opens the door";
    // The counterpart to the check above: the same key does open the menu once the editor is
    // closed, so its silence before was the editor's doing.
    Press(engine::Key::M);
    EXPECT_TRUE(menu.isOpen) << "in play M opens the menu";
    EXPECT_EQ(LevelErrors(), std::vector<std::string>{});
}

TEST_F(DemoLevelSceneTest, TheLevelMenuOpenedOverTheEditorLeavesTheEditorTheKeysAndTheMouse) {
    LoadLevel();
    WalkIntoTheDoorTerminal();
    const UiWindow& menu = LevelMenu();
    const float z = PlayerPosition().z;

    Press(engine::Key::M);
    ASSERT_FALSE(menu.isOpen) << "the opened editor has the keyboard: M is typed into it";
    // Takes the typed M out again, so that the field is empty when RunProgram types the door
    // program at the end.
    Press(engine::Key::Backspace);
    // This Escape takes the keyboard away from the text field but leaves the editor open, which is
    // why the next M reaches the menu.
    Press(engine::Key::Escape);
    Press(engine::Key::M);
    ASSERT_TRUE(menu.isOpen) << "the editor without the keyboard lets M open the menu";
    world.StepSeconds(1.5);
    Press(engine::Key::Escape);
    ASSERT_FALSE(menu.isOpen);
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None)
        << "the editor keeps the cursor free";
    // The text field does not have the keyboard now, so this shows that the open editor itself
    // holds the player, not the typing.
    Hold(engine::Key::S);
    world.StepSeconds(0.5);
    Release(engine::Key::S);
    EXPECT_NEAR(PlayerPosition().z, z, 0.05f) << "the editor keeps the player's keys";

    RunProgram(kDemoLevelDoorProgram);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked)
        << "the open door gives play the mouse";
    EXPECT_EQ(LevelErrors(), std::vector<std::string>{});
}

TEST_F(DemoLevelSceneTest, TheHeartsAndTheCoinCountShowWhilePlaying) {
    LoadLevel();
    OpenTheDoor();
    Hold(engine::Key::W);
    // Waits on the bank's amount, which rises before the number drawn on the HUD does.
    ASSERT_TRUE(StepUntil([] { return Coins() == 2.0f; }, 300));
    Release(engine::Key::W);
    // The count goes up as the coin's icon lands on it.
    world.StepSeconds(2.0);
    for (const char* shown : {"Heart 1 Icon", "Heart 2 Icon", "Heart 3 Icon", "Coin Icon", "Coin Count"})
        EXPECT_FALSE(Gone(shown)) << shown << " shows";
    EXPECT_EQ(engine::GameObject::Find("Coin Count")->GetComponent<engine::Text>()->text(), "2");
}

TEST_F(DemoLevelSceneTest, TheMouseTurnsTheCameraInPlayButNotWhileTheEditorIsOpen) {
    // Puts the mouse at a known place before play begins, so the first measured move is exactly
    // 1160 - 960 = 200 pixels.
    MoveMouse({960, 540});
    LoadLevel();
    world.Step();
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked) << "play locks the cursor";
    const float facing = Rig().yaw();
    MoveMouse({1160, 540});
    world.Step();
    // The turn is the pixels moved times the rig's sensitivity, read from the rig so that retuning
    // it does not break the test.
    EXPECT_NEAR(Rig().yaw(), facing + 200 * Rig().lookSensitivity, 0.5f) << "moving right turns right";
    MoveMouse({960, 540});
    world.Step();
    EXPECT_NEAR(Rig().yaw(), facing, 0.5f) << "and back";

    Hold(engine::Key::W);
    ASSERT_TRUE(StepUntil([this] { return EditorOpen(); }, 240));
    Release(engine::Key::W);
    world.Step(30);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None) << "the editor frees the cursor";
    // Taken after 30 frames with the editor open, when the camera has settled. RunProgram then
    // moves the mouse across the screen to the text area and to Run, and the angles must come out
    // the same to float precision, not just within half a degree.
    const float editing = Rig().yaw();
    const float pitch = Rig().pitch();
    RunProgram(kDemoLevelDoorProgram);
    EXPECT_FLOAT_EQ(Rig().yaw(), editing) << "clicking into the editor and on Run turns nothing";
    EXPECT_FLOAT_EQ(Rig().pitch(), pitch);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked)
        << "the open door gives play the mouse";
}

}  // namespace
}  // namespace brenloch
