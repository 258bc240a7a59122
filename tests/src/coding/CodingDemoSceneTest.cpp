/*
 * Plays one scene from start to finish and checks what its state machines leave in their states,
 * variables and text fields. The fixture registers the types and loads the scene, and the single
 * test then acts as the player: it types into a field, submits, and reads the puzzle machine's
 * state and report. Each step builds on what the one before it left, so the order matters: a
 * failed check, a corrected program, then a command.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/EditorMarkup.h"
#include "src/coding/language/CodingLanguage.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/KeyboardTyping.h"
#include "tests/support/ProjectPaths.h"

extern "C" void BrenlochRegisterTypes();

namespace {

using engine::InputEvent;
using engine::Key;

// The bundled coding demo with the game's types: the puzzle machine types a program into the code
// editor, the player fixes it and submits it (Ctrl+Enter) to be checked, and once it passes, commands
// typed on the command line drive the robot's machine.
class CodingDemoSceneTest : public testing::Test {
protected:
    static constexpr const char* kScene = "scenes/CodingDemo.scene.json";

    // The types are registered before the scene that uses them is loaded, and the content folder
    // is switched before the read that depends on it. world is a member, so it already exists when
    // the scene's objects are made.
    CodingDemoSceneTest() {
        BrenlochRegisterTypes();
        engine::ContentFolder::Use(brenloch::test::SourceDir() / "content");
        engine::SceneFileReader::LoadText(engine::ContentFolder::Read(kScene), kScene);
    }
    ~CodingDemoSceneTest() override { engine::ContentFolder::Use(previousContent_); }

    static engine::Fsm& Machine(const char* object) {
        return engine::GameObject::Find(object)->GetComponent<engine::FsmComponent>()->fsm();
    }
    static engine::TMP_InputField& Field(const char* object) {
        return *engine::GameObject::Find(object)->GetComponent<engine::TMP_InputField>();
    }

    // Gives up silently after the given number of frames, so a caller has to check the state
    // itself; the limit keeps a stuck machine from hanging the test.
    void StepUntilState(const char* state, int frames = 300) {
        for (int i = 0; i < frames && Machine("Puzzle").activeStateName() != state; ++i)
            world.Step();
    }

    // Clicks the field (selects and focuses it) and types `text`.
    void TypeInto(const char* object, const std::string& text) {
        Field(object).Select();
        Field(object).ActivateInputField();
        brenloch::test::TypeInFrame(world, {InputEvent::Text(text)});
    }

    // Ctrl is queued ahead of Enter in the same frame. One more frame then runs before the caller
    // looks at the result.
    void Submit(bool ctrl) {
        if (ctrl)
            brenloch::test::TypeInFrame(
                world, {InputEvent::KeyDown(Key::LeftCtrl), InputEvent::KeyDown(Key::Enter)});
        else
            brenloch::test::TypeInFrame(world, {InputEvent::KeyDown(Key::Enter)});
        world.Step();
    }

    std::string Report() { return Machine("Puzzle").variables().GetFsmString("report").Value(); }

    brenloch::test::FreshInput input;
    brenloch::test::EngineWorld world;

private:
    // Initialised before the constructor body runs, so it holds the root that was in use before
    // the fixture changed it.
    std::filesystem::path previousContent_ = engine::ContentFolder::root();
};

TEST_F(CodingDemoSceneTest, TheMachineTypesTheProgramChecksThePlayersFixAndSendsTheCommands) {
    StepUntilState("Wait For Fix");
    ASSERT_EQ(Machine("Puzzle").activeStateName(), "Wait For Fix");
    EXPECT_EQ(Field("Editor").text(), "say hello\nstep");
    EXPECT_EQ(engine::GameObject::Find("Editor Gutter")->GetComponent<engine::TextMeshProUGUI>()->text(),
              "1\n2\n");
    EXPECT_TRUE(Field("Editor").isFocused());

    // The second line, "step", has no count, so the report is the count-missing message followed
    // by 2 between the separator and the closing text.
    Submit(true);
    EXPECT_EQ(Machine("Puzzle").activeStateName(), "Wait For Fix") << "the check failed";
    EXPECT_FALSE(Machine("Puzzle").variables().GetFsmBool("ok").Value());
    EXPECT_EQ(Report(), std::string(brenloch::language::CountMissingMessage) +
                            std::string(brenloch::editor::CheckReportSeparator) + "2" +
                            std::string(brenloch::editor::CheckReportClose));

    // The text lands at the end of the program, which turns "step" into "step 3".
    TypeInto("Editor", " 3");
    EXPECT_EQ(Field("Editor").text(), "say hello\nstep 3");
    Submit(true);
    EXPECT_EQ(Machine("Puzzle").activeStateName(), "Run");
    EXPECT_TRUE(Machine("Puzzle").variables().GetFsmBool("ok").Value());
    EXPECT_EQ(Report(), "say hello\nstep 3");

    // The command reaches the Robot machine, where the 3 arrives as the float variable "number".
    TypeInto("Command Line", "robot step 3");
    Submit(false);
    EXPECT_EQ(Machine("Robot").activeStateName(), "Stepping");
    EXPECT_FLOAT_EQ(Machine("Robot").variables().GetFsmFloat("number").Value(), 3.0f);
    EXPECT_EQ(Field("Command Line").text(), "") << "cleared for the next command";
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
