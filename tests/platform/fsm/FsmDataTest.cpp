/*
 * Loads state machines from scene JSON and checks that they run, that a clone is independent and
 * that bad data is reported. PuzzleMachine gives a sound machine, SceneWith wraps it in a scene of
 * two objects, and Load reads that text and returns the component on Board. The bad-data rows each
 * change one value of the same machine and expect an error in the log while the rest still loads.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/actions/BoolTest.h"
#include "tests/platform/fsm/FsmProbe.h"
#include "tests/support/EngineWorld.h"

using engine::FsmComponent;
using engine::GameObject;
using nlohmann::json;

namespace brenloch::test::fsm_test {
namespace {

// A machine that tests "ok" and goes to Yes or No; Yes's probe points at the Lamp child.
json PuzzleMachine() {
    // With ok true the path is Test, event yes, then Yes, whose probe reads 7 from count. The rows
    // of kBadData reach into this text by index, so the order of variables, states, actions and
    // transitions must stay.
    return json::parse(R"({
        "name": "Puzzle", "startState": "Test", "events": ["yes", "no"],
        "variables": [{"name": "ok", "kind": "Bool", "value": true},
                      {"name": "lamp", "kind": "GameObject", "value": {"object": 2}},
                      {"name": "count", "kind": "Int", "value": 7},
                      {"name": "words", "kind": "Array", "element": "String", "values": ["a", "b"]}],
        "states": [
            {"name": "Test",
             "actions": [{"type": "BoolTest",
                          "settings": {"boolVariable": {"variable": "ok"}, "isTrue": "yes", "isFalse": "no"}}],
             "transitions": [{"event": "yes", "to": "Yes"}, {"event": "no", "to": "No"}]},
            {"name": "Yes", "actions": [{"type": "FsmProbe", "settings": {"label": "yes",
                                          "reads": {"variable": "count"}, "target": {"variable": "lamp"}}}]},
            {"name": "No"}]})");
}

// nlohmann reads a list of pairs that begin with a string as an object, so the extra braces around
// the component and the objects make them arrays. Id 2 is what the machine's lamp variable refers
// to.
json SceneWith(const json& machine) {
    return {{"objects",
             {{{"id", 1},
               {"name", "Board"},
               {"components", {{{"type", "FsmComponent"}, {"fields", {{"fsm", machine}}}}}}},
              {{"id", 2}, {"name", "Lamp"}, {"parent", 1}}}}};
}

class FsmDataTest : public testing::Test {
protected:
    FsmDataTest() {
        // An action type that is not registered is logged as an error when read, so this comes
        // before Load. The journal is static and would carry over entries from an earlier test.
        FsmProbe::Register();
        FsmProbe::journal.clear();
    }

    FsmComponent& Load(const json& machine) {
        engine::SceneFileReader::LoadText(SceneWith(machine).dump(), "puzzle.scene.json");
        return *GameObject::Find("Board")->GetComponent<FsmComponent>();
    }

    EngineWorld world_;
};

TEST_F(FsmDataTest, AMachineReadFromSceneJsonRuns) {
    FsmComponent& board = Load(PuzzleMachine());

    world_.Step();

    EXPECT_EQ(board.fsmName(), "Puzzle");
    EXPECT_EQ(board.fsm().activeStateName(), "Yes");
    // One step covers the start, the transition and the first update of Yes.
    EXPECT_EQ(FsmProbe::journal, (std::vector<std::string>{"yes enter", "yes reads 7", "yes update"}));
    auto& probe = dynamic_cast<FsmProbe&>(*board.fsm().FindState("Yes")->actions()[0]);
    EXPECT_EQ(probe.target.Value()->name(), "Lamp");
    EXPECT_EQ(board.fsmVariables().GetFsmArray("words").Length(), 2);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(FsmDataTest, AClonedMachinePointsAtTheClonesObjectsAndRunsOnItsOwn) {
    FsmComponent& board = Load(PuzzleMachine());
    board.fsmVariables().GetFsmBool("ok").SetValue(false);

    // Cloned before the first step, so both machines start together and both find ok false.
    auto clone = engine::Object::Instantiate(board.gameObject());
    world_.Step();

    auto& copy = *clone->GetComponent<FsmComponent>();
    EXPECT_EQ(copy.fsm().activeStateName(), "No") << "the clone takes the variables' current values";
    EXPECT_EQ(board.fsm().activeStateName(), "No");
    auto lamp = copy.fsmVariables().GetFsmGameObject("lamp").Value();
    ASSERT_NE(lamp, nullptr);
    // The reference moved with the clone: its lamp is its own child, not the Lamp under Board.
    EXPECT_EQ(lamp->transform().parent(), &clone->transform());
    copy.fsmVariables().GetFsmBool("ok").SetValue(true);
    EXPECT_FALSE(board.fsmVariables().GetFsmBool("ok").Value());
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
}

// pointer is a JSON pointer into PuzzleMachine, value is put there in place of the sound one, and
// message is text the error log must contain.
struct BadData {
    const char* name;
    const char* pointer;
    json value;
    const char* message;
};

void PrintTo(const BadData& row, std::ostream* out) {
    *out << row.name;
}

class FsmBadDataTest : public FsmDataTest, public testing::WithParamInterface<BadData> {};

TEST_P(FsmBadDataTest, IsLoggedWithWhereItIsAndTheRestLoads) {
    json machine = PuzzleMachine();
    machine[json::json_pointer(GetParam().pointer)] = GetParam().value;

    FsmComponent& board = Load(machine);
    world_.Step();

    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, GetParam().message))
        << (world_.log().entries().empty() ? "" : world_.log().entries().front().message);
    EXPECT_EQ(board.fsm().states().size(), 3u);
}

// Indexes count from 0: /states/0/transitions/1/to is Test's transition on no, and /variables/2 is
// count.
const BadData kBadData[] = {
    {"UnknownActionType", "/states/1/actions/0/type", "Nonesuch",
     "puzzle.scene.json: object 'Board' (id 1), component 'FsmComponent', field "
     "'fsm['Puzzle'].states['Yes'].actions[0 "
     "'Nonesuch']': unknown action type 'Nonesuch'"},
    {"UnknownVariable",
     "/states/0/actions/0/settings/boolVariable",
     {{"variable", "missing"}},
     "field 'fsm['Puzzle'].states['Test'].actions[0 'BoolTest'].boolVariable': unknown variable 'missing'"},
    {"VariableOfTheWrongKind",
     "/states/0/actions/0/settings/boolVariable",
     {{"variable", "count"}},
     "the variable 'count' is of kind Int, not Bool"},
    {"LiteralOfTheWrongKind", "/states/0/actions/0/settings/boolVariable", "yes",
     "actions[0 'BoolTest'].boolVariable': wrong value type"},
    {"TransitionToAMissingState", "/states/0/transitions/1/to", "Maybe",
     "states['Test'].transitions[1]': event 'no' leads to the missing state 'Maybe'"},
    {"MissingStartState", "/startState", "Begin", "field 'fsm['Puzzle']': no state 'Begin' to start in"},
    {"UnknownVariableKind", "/variables/2/kind", "Number", "variables[2]': unknown variable kind 'Number'"},
    {"VariableValueOfTheWrongKind", "/variables/2/value", "seven", "variables[2].value': wrong value type"},
};

// Row names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Machines, FsmBadDataTest, testing::ValuesIn(kBadData),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brenloch::test::fsm_test
