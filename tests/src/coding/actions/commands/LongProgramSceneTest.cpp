/*
 * Loads a console and a robot from authored scene text, submits the longest allowed program and
 * checks that the robot carries out all of it. Each command sends the robot through a chain of
 * states whose last one appends a mark to an array, so the array's length counts the finished
 * commands. The robot must also end at rest, with its machine not stopped and no error logged.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/actions/commands/CodeCommandAction.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

// A robot whose step walks through twelve states before it is back at rest, and marks each step done.
std::string RobotStates() {
    // The chain hangs on this one transition, so a STEP that arrives anywhere but in Idle finds no
    // way on.
    std::string states = R"({"name": "Idle", "transitions": [{"event": "STEP", "to": "G1"}]})";
    for (int i = 1; i <= 12; ++i) {
        // The last state closes the circle. One command thus costs 13 transitions: one into G1,
        // eleven along the chain and one back to Idle.
        const std::string next = i == 12 ? "Idle" : "G" + std::to_string(i + 1);
        const std::string actions =
            i == 12 ? R"([{"type": "AppendFsmStringToArrayAction", "settings": {"fsmName": "Robot",
                            "variableName": "mark", "texts": {"variable": "steps"}}}])"
                    : "[]";
        // Each piece starts with a comma because Idle stands before it; the caller puts the
        // finished list between the brackets of "states".
        states += R"(, {"name": "G)" + std::to_string(i) + R"(", "actions": )" + actions +
                  R"(, "transitions": [{"event": "FINISHED", "to": ")" + next + "\"}]}";
    }
    return states;
}

TEST(LongProgramSceneTest, ARobotRunsEveryCommandOfTheLongestProgram) {
    test::EngineWorld world;
    test::BundledContent content;
    // The console's array refers to object 2, which is the id of the robot in the second text.
    test::AuthoredScene(
        {
            R"({"id": 1, "name": "Console", "components": [{"type": "TMP_InputField"}, {"type": "FsmComponent", "fields": {"fsm": {
            "name": "Commands", "startState": "Listen", "events": ["error"],
            "variables": [{"name": "robots", "kind": "Array", "element": "GameObject", "values": [{"object": 2}]},
                          {"name": "last", "kind": "Float"}],
            "states": [{"name": "Listen", "actions": [{"type": "CodeCommandAction", "settings": {
                            "targets": {"variable": "robots"}, "number": {"variable": "last"}, "errorEvent": "error"}}],
                        "transitions": [{"event": "error", "to": "Error"}]},
                       {"name": "Error"}]}}}]})",
            R"({"id": 2, "name": "robot", "components": [{"type": "FsmComponent", "fields": {"fsm": {
            "name": "Robot", "startState": "Idle", "events": ["STEP"],
            "variables": [{"name": "number", "kind": "Float"}, {"name": "mark", "kind": "String", "value": "step"},
                          {"name": "steps", "kind": "Array", "element": "String"}],
            "states": [)" +
                RobotStates() + "]}}}]}",
        })
        .Load();
    // Both machines must be in their start states before the submission, or nobody would be
    // listening.
    world.Step();

    // Twenty lines five times over: the most commands a submission may hold.
    std::string program = "repeat 5";
    for (int line = 0; line < 20; ++line)
        program += "\nrobot step 1";
    engine::GameObject::Find("Console")->GetComponent<engine::TMP_InputField>()->onSubmit().Invoke(program);
    world.Step(5);

    const auto robot = engine::GameObject::Find("robot")->GetComponent<engine::FsmComponent>();
    // The program holds a fixed 5 * 20 = 100 commands, so a different limit needs a different
    // program here.
    EXPECT_EQ(robot->fsm().variables().GetFsmArray("steps").Length(), CodeCommandAction::kMaxCommands);
    EXPECT_EQ(robot->fsm().activeStateName(), "Idle");
    EXPECT_FALSE(robot->fsm().stopped());
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace brenloch
