/*
 * Tests a code check from editor text to machine state. The constructor writes the validator
 * files, Load builds a scene whose checker refers to them by path, and a test sets the field's
 * text and sends "check". On entering "Check" the action writes the verdict to "ok" and a text to
 * "report", and BoolTest turns "ok" into the event that leads to "Solved" or back to "Wait". Files
 * must exist before Load, and the text must be set before the event.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/CodingTypes.h"
#include "src/coding/checker/scene/CodeCheckerComponent.h"
#include "src/coding/editor/EditorMarkup.h"
#include "src/coding/language/CodingLanguage.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace {

namespace lang = brenloch::language;

// A puzzle scene: a checker whose validators are data assets, an editor field, and a machine that
// checks on entry and branches on ok.
class RunCodeCheckActionTest : public testing::Test {
protected:
    RunCodeCheckActionTest() {
        brenloch::RegisterCodingTypes();
        // Comes before Load, because the scene names its validators by paths relative to this
        // folder.
        engine::ContentFolder::Use(content_.path());
        // Writes for example validators/TextLineValidator.json with the content {"type":
        // "TextLineValidator"}.
        for (const char* type : {"TextLineValidator", "CountLineValidator"})
            Write(std::string("validators/") + type + ".json", std::string(R"({"type": ")") + type + "\"}");
    }

    // The folders are created first because std::ofstream does not create them. The stream is a
    // temporary, so the file is flushed and closed by the end of the statement and complete when
    // Load reads it.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((content_.path() / path).parent_path());
        std::ofstream(content_.path() / path) << text;
    }

    // checkerFields is joined in as a raw JSON object. In "Check" the order of the two actions
    // matters: BoolTest reads the "ok" that the check has just written. "wrong" leads back to
    // "Wait", from where another "check" can start a new round.
    void Load(const std::string& checkerFields) {
        engine::SceneFileReader::LoadText(R"({"objects": [
            {"id": 1, "name": "Checker", "components": [{"type": "CodeChecker", "fields": )" +
                                              checkerFields + R"(}]},
            {"id": 2, "name": "Editor", "components": [{"type": "TMP_InputField"}]},
            {"id": 3, "name": "Puzzle", "components": [{"type": "FsmComponent", "fields": {"fsm": {
                "name": "Puzzle", "startState": "Wait",
                "variables": [{"name": "ok", "kind": "Bool"}, {"name": "report", "kind": "String"},
                              {"name": "editor", "kind": "GameObject", "value": {"object": 2}}],
                "states": [
                    {"name": "Wait", "transitions": [{"event": "check", "to": "Check"}]},
                    {"name": "Check", "actions": [
                        {"type": "RunCodeCheckAction", "settings": {"checkerTarget": {"object": 1},
                         "editorObject": {"variable": "editor"}, "ok": {"variable": "ok"},
                         "report": {"variable": "report"}}},
                        {"type": "BoolTest", "settings": {"boolVariable": {"variable": "ok"},
                         "isTrue": "right", "isFalse": "wrong"}}],
                     "transitions": [{"event": "right", "to": "Solved"}, {"event": "wrong", "to": "Wait"}]},
                    {"name": "Solved"}]}}}]}]})",
                                          "puzzle.scene.json");
        world.Step();
    }

    engine::Fsm& puzzle() {
        return engine::GameObject::Find("Puzzle")->GetComponent<engine::FsmComponent>()->fsm();
    }
    engine::TMP_InputField& field() {
        return *engine::GameObject::Find("Editor")->GetComponent<engine::TMP_InputField>();
    }

    brenloch::test::EngineWorld world;
    // Declared after the world, so it is destroyed before it.
    brenloch::test::TempFolder content_;
};

// The paths must match the files the constructor writes.
const char* const kCheckerFields =
    R"({"validators": [{"path": "validators/TextLineValidator.json"}, {"path": "validators/CountLineValidator.json"}]})";

TEST_F(RunCodeCheckActionTest, APassingProgramGivesTheRewrittenTextAndTheMachineGoesOn) {
    Load(kCheckerFields);
    // The passing text is rewritten on its way to the report: the two spaces behind "say hi" are
    // dropped and the tab becomes four spaces.
    field().SetText("say hi  \n\tstep 2");

    puzzle().Event("check");

    EXPECT_EQ(puzzle().activeStateName(), "Solved");
    EXPECT_TRUE(puzzle().variables().GetFsmBool("ok").Value());
    EXPECT_EQ(puzzle().variables().GetFsmString("report").Value(), "say hi\n    step 2");
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(RunCodeCheckActionTest, AFailingProgramReportsTheMessageAndItsLine) {
    Load(kCheckerFields);
    field().SetText("say hi\n\nstep 3.5");

    puzzle().Event("check");

    EXPECT_EQ(puzzle().activeStateName(), "Wait");
    EXPECT_FALSE(puzzle().variables().GetFsmBool("ok").Value());
    EXPECT_EQ(puzzle().variables().GetFsmString("report").Value(),
              std::string(lang::CountNotIntegerMessage) +
                  std::string(brenloch::editor::CheckReportSeparator) + "3" +
                  std::string(brenloch::editor::CheckReportClose));
}

TEST_F(RunCodeCheckActionTest, WithoutAFieldItDoesNotFinishAndWritesNothing) {
    Load(kCheckerFields);
    // Destroys the component but not its object, so the "editor" variable still refers to an
    // object, now one without a field.
    engine::Object::DestroyImmediate(&field());

    puzzle().Event("check");
    // A further frame, to show that the action does not finish later either.
    world.Step();

    // Index 0 is the check itself, the first action listed in "Check".
    EXPECT_FALSE(puzzle().FindState("Check")->actions()[0]->finished());
    // The scene gives "report" no value, so an empty string means it was left as it was.
    EXPECT_EQ(puzzle().variables().GetFsmString("report").Value(), "");
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
