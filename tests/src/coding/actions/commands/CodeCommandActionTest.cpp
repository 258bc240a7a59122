/*
 * Submits command texts to an input field and checks which events the named objects' state
 * machines receive. The fixture builds a console whose Listen state holds the action under test,
 * and two targets, robot and frog, with one state per command event. Each target state appends a
 * line to a shared list, which the tests compare with the expected order. The constructor empties
 * that list and steps the world once, so the action is already listening when a test invokes the
 * submit event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/actions/commands/CodeCommandAction.h"
#include "tests/support/EngineWorld.h"

using brenloch::CodeCommandAction;
using engine::Fsm;
using engine::FsmKind;

namespace {

// Outlives the single test, so the fixture has to clear it; lines left by one test would otherwise
// show up in the next one's comparison.
std::vector<std::string> heard;

// Writes "<object> <event> <number>" for the event that brought its machine into its state.
class Hear : public engine::FsmStateAction {
public:
    std::string event;
    void OnEnter() override {
        // Read from the target's own machine, not from the event, so the number must be stored
        // there before the event is sent.
        const float number = fsm().variables().GetFsmFloat(CodeCommandAction::kNumberVariable).Value();
        // The cast cuts off the fraction, so "frog step 4.5" is recorded as "frog STEP 4".
        heard.push_back(fsm().gameObject()->name() + " " + event + " " +
                        std::to_string(static_cast<int>(number)));
        // Finishing takes the machine back to Idle, the only state with transitions for command
        // events; without it a target would hear its first command and miss the rest.
        Finish();
    }
};

// A command line on "Console" with an Error state, and two level objects whose machines hear every
// command event.
class CodeCommandActionTest : public testing::Test {
protected:
    CodeCommandActionTest() {
        heard.clear();
        auto console = engine::GameObject::Create("Console");
        field = console->AddComponent<engine::TMP_InputField>();
        Fsm& machine = console->AddComponent<engine::FsmComponent>()->fsm();
        machine.SetName("Commands");
        auto& targets = machine.variables().AddArray("targets", FsmKind::GameObject);
        machine.variables().Add("last", FsmKind::Float);
        engine::FsmState& listen = machine.AddState("Listen");
        action = &listen.AddAction<CodeCommandAction>();
        // Bound while the array is still empty. The two objects added further down are seen
        // through the same variable.
        action->targets = machine.variables().GetFsmArray("targets");
        action->number = machine.variables().GetFsmFloat("last");
        action->errorEvent.name = "error";
        listen.AddTransition("error", "Error");
        // Nothing leads out of Error but "again", so a failed submission leaves the console there
        // until a test sends that event.
        machine.AddState("Error").AddTransition("again", "Listen");
        machine.SetStartState("Listen");
        for (const char* name : {"robot", "frog"})
            targets.values.emplace_back(MakeTarget(name));
        console_ = console;
        // Enters the start states, which makes the action subscribe to the field before the test
        // body runs.
        world.Step();
    }

    static engine::Ref<engine::GameObject> MakeTarget(const char* name) {
        auto object = engine::GameObject::Create(name);
        Fsm& machine = object->AddComponent<engine::FsmComponent>()->fsm();
        machine.variables().Add(std::string(CodeCommandAction::kNumberVariable), FsmKind::Float);
        engine::FsmState& idle = machine.AddState("Idle");
        for (std::string_view event : {CodeCommandAction::kExprEvent, CodeCommandAction::kValueEvent,
                                       CodeCommandAction::kCallEvent, CodeCommandAction::kCallAltEvent,
                                       CodeCommandAction::kCountEvent, CodeCommandAction::kUnknownEvent}) {
            // State and event share one name, so each event moves Idle into the state that records
            // it.
            engine::FsmState& heardState = machine.AddState(std::string(event));
            heardState.AddAction<Hear>().event = std::string(event);
            heardState.AddTransition(Fsm::kFinished, "Idle");
            idle.AddTransition(std::string(event), std::string(event));
        }
        machine.SetStartState("Idle");
        return object;
    }

    std::string consoleState() {
        return console_->GetComponent<engine::FsmComponent>()->fsm().activeStateName();
    }

    // Declared first and so destroyed last, after the references below have let go of their
    // objects.
    brenloch::test::EngineWorld world;
    engine::Ref<engine::TMP_InputField> field;
    CodeCommandAction* action = nullptr;
    engine::Ref<engine::GameObject> console_;
};

// The header repeats the whole block and not each line by itself: two commands three times give
// six entries that alternate between robot and frog.
TEST_F(CodeCommandActionTest, ARepeatHeaderRunsTheCommandsInOrderAndTheFieldIsCleared) {
    field->SetText("repeat 3\nrobot compute 2\nfrog set 5");

    field->onSubmit().Invoke(field->text());

    EXPECT_THAT(heard, testing::ElementsAre("robot COMPUTE 2", "frog SET 5", "robot COMPUTE 2", "frog SET 5",
                                            "robot COMPUTE 2", "frog SET 5"));
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(consoleState(), "Listen");
}

// One row: the text submitted, the exact entries the targets record and the state the console ends
// in.
struct Submission {
    const char* name;
    const char* text;
    std::vector<std::string> heard;
    const char* consoleState;
};

// GoogleTest finds this by argument lookup and prints the row's name on a failure instead of the
// raw bytes of the struct.
void PrintTo(const Submission& row, std::ostream* out) {
    *out << row.name;
}

class CodeCommandSubmissionTest : public CodeCommandActionTest,
                                  public testing::WithParamInterface<Submission> {};

TEST_P(CodeCommandSubmissionTest, RunsOrRefuses) {
    field->SetText(GetParam().text);
    field->onSubmit().Invoke(GetParam().text);

    EXPECT_THAT(heard, testing::ElementsAreArray(GetParam().heard));
    EXPECT_EQ(consoleState(), GetParam().consoleState);
}

// Refusals differ in what is heard. An unknown word still reaches its target as UNKNOWN before the
// error, while a line of four words stops even the valid line above it. A count of 50 runs and 51
// is an error, but 0 is valid and simply runs nothing.
const Submission kSubmissions[] = {
    {"CallWithAndWithoutTheAltWord",
     "robot jump()\nfrog jump() high",
     {"robot JUMP 0", "frog JUMP HIGH 0"},
     "Listen"},
    {"CountWithANumber", "frog step 4.5", {"frog STEP 4"}, "Listen"},
    {"AnUpperCaseNameMatchesNothing", "Robot compute 1", {}, "Error"},
    {"AnUnknownWordIsHeardAndAnError", "robot dance", {"robot UNKNOWN 0"}, "Error"},
    {"FourWordsRunNothing", "robot compute 1\nrobot compute 1 2", {}, "Error"},
    {"AHeaderThatIsNoNumberRunsNothing", "repeat often\nrobot compute 1", {}, "Error"},
    {"ACountAboveTheCapRunsNothing", "repeat 51\nrobot compute 1", {}, "Error"},
    {"ACountAtTheCapRuns", "repeat 50\nrobot compute 1", std::vector<std::string>(50, "robot COMPUTE 1"),
     "Listen"},
    {"ACountOfZeroRunsNothing", "repeat 0\nrobot compute 1", {}, "Listen"},
    {"BlankTextIsIgnored", "  \n ", {}, "Listen"},
};

// The row names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Texts, CodeCommandSubmissionTest, testing::ValuesIn(kSubmissions),
                         [](const auto& info) { return std::string(info.param.name); });

// Twenty command lines under "repeat <count>".
std::string LongProgram(int count) {
    // The line break comes before each command, so the text has no blank last line and stands for
    // count times twenty commands.
    std::string program = "repeat " + std::to_string(count);
    for (int i = 0; i < 20; ++i)
        program += "\nrobot step 1";
    return program;
}

TEST_F(CodeCommandActionTest, ASubmissionBeyondTheCommandLimitIsRefusedWholeAndTheMachinesGoOn) {
    // The count itself is allowed here; it is the product with the twenty lines, 50 * 20 = 1000
    // commands, that goes over the limit.
    const std::string program = LongProgram(CodeCommandAction::kMaxRepeat);
    field->SetText(program);

    field->onSubmit().Invoke(program);

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(consoleState(), "Error");
    EXPECT_EQ(field->text(), program) << "the player keeps the program to shorten it";
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning,
                                     "at most " + std::to_string(CodeCommandAction::kMaxCommands)));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
    // Entering Listen again subscribes the action anew, and the next submission shows that a
    // refusal leaves nothing behind.
    console_->GetComponent<engine::FsmComponent>()->SendEvent("again");
    field->onSubmit().Invoke("robot step 3");
    EXPECT_THAT(heard, testing::ElementsAre("robot STEP 3"));
}

TEST_F(CodeCommandActionTest, ASubmissionAtTheCommandLimitRunsWholeInOneFrame) {
    // The limit has to be a multiple of 20, or the division would give a program shorter than the
    // limit and the size check below would fail.
    const std::string program = LongProgram(CodeCommandAction::kMaxCommands / 20);

    field->onSubmit().Invoke(program);
    // Sent without a world step in between, so it is heard only if the targets are already back in
    // Idle.
    field->onSubmit().Invoke("frog step 2");

    EXPECT_EQ(heard.size(), static_cast<std::size_t>(CodeCommandAction::kMaxCommands) + 1);
    EXPECT_EQ(heard.back(), "frog STEP 2");
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u) << "no machine hit its transition guard";
    field->onSubmit().Invoke("robot step 1");
    EXPECT_EQ(heard.back(), "robot STEP 1");
}

TEST_F(CodeCommandActionTest, TheLastCommandsNumberIsKept) {
    // The first command stores 7 and the second must overwrite it with 0; a 7 left in the variable
    // would mean that a command without a number skips the write.
    field->onSubmit().Invoke("robot compute 7\nfrog jump()");

    EXPECT_FLOAT_EQ(action->number.Value(), 0.0f) << "the last command had no number";
    field->onSubmit().Invoke("frog set 2.5");
    EXPECT_FLOAT_EQ(action->number.Value(), 2.5f);
}

// No target is called owl, but the line is well formed, so the robot's command has run by the time
// the error event takes the console out of Listen. The clearing and focusing must still happen
// after that exit.
TEST_F(CodeCommandActionTest, ACommandWhoseErrorLeavesTheStateStillEndsWithTheFieldClearedAndFocused) {
    field->SetText("robot compute 2\nowl hop 1");

    field->onSubmit().Invoke(field->text());

    EXPECT_EQ(consoleState(), "Error");
    EXPECT_EQ(field->text(), "") << "a second submit cannot rerun what already ran";
    EXPECT_TRUE(field->isFocused());
    EXPECT_THAT(heard, testing::ElementsAre("robot COMPUTE 2"));
}

TEST_F(CodeCommandActionTest, LeavingTheStateStopsListening) {
    // Sent by hand, so the exit from the state is all that can have ended the subscription.
    console_->GetComponent<engine::FsmComponent>()->SendEvent("error");

    field->onSubmit().Invoke("robot compute 1");

    EXPECT_TRUE(heard.empty());
}

}  // namespace
