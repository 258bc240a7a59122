/*
 * Runs array actions alone or in small groups inside a real state machine and reads back what they
 * stored or sent. A test adds an action, binds its settings to fresh variables, gives it events
 * where it needs them, and starts the machine; the active state then names the event sent, and Run
 * means that none was. A machine leaves Run on the first event it takes, so tests that try several
 * rows build a new machine for each.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/coding/actions/arrays/AllObjectsActiveAction.h"
#include "src/coding/actions/arrays/AppendFsmStringToArrayAction.h"
#include "src/coding/actions/arrays/CompareArraysAsSetsAction.h"
#include "src/coding/actions/arrays/CountInactiveAction.h"
#include "src/coding/actions/arrays/DestroyArrayObjectsAction.h"
#include "src/coding/actions/arrays/FindFirstByNamesAction.h"
#include "src/coding/actions/arrays/FindObjectByFsmVariableAction.h"
#include "src/coding/actions/arrays/IndexOfObjectAction.h"
#include "src/coding/actions/arrays/ObjectsBetweenSiblingsAction.h"
#include "src/coding/actions/arrays/SendEventByTextAction.h"
#include "src/coding/actions/arrays/SendEventIfListedAction.h"
#include "src/coding/actions/arrays/SendEventNamedByValueAction.h"
#include "src/coding/actions/arrays/SetArrayActiveAction.h"
#include "src/coding/actions/arrays/TakeFirstIntAction.h"
#include "src/coding/actions/arrays/TextInArrayEventAction.h"
#include "src/coding/actions/arrays/ValueInArrayEventAction.h"
#include "tests/src/coding/actions/ActionMachine.h"

using brenloch::test::ActionMachine;
using brenloch::test::MakeObject;
using brenloch::test::NamesOf;
using engine::FsmKind;
using engine::FsmValue;
using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;

namespace {

// A row of objects "a" to "e" under "Row"; "c" is inactive.
class ArrayActionsTest : public testing::Test {
protected:
    // The order of creation sets the sibling indices, "a" at 0 up to "e" at 4, which the test for
    // objects between siblings relies on. The engine world inside m exists by now because m is
    // declared before the objects.
    ArrayActionsTest() {
        row = MakeObject("Row");
        for (const char* name : {"a", "b", "c", "d", "e"})
            children.push_back(MakeObject(name, row.get()));
        children[2]->SetActive(false);
    }

    ActionMachine m;
    Ref<GameObject> row;
    std::vector<Ref<GameObject>> children;
};

struct SetCase {
    std::vector<FsmValue> first;
    std::vector<FsmValue> second;
    bool ignoreCase;
    const char* event;
};

TEST(CompareArraysAsSets, ComparesTheSetsOfTexts) {
    const std::string none;
    // The first row has a repeated text and another order, yet counts as equal, since only
    // membership matters. Two later rows put an extra text first on one side and then on the
    // other, so a check in one direction alone would miss one of them. Two empty arrays are equal.
    const SetCase cases[] = {
        {{std::string("a"), std::string("a"), std::string("b")},
         {std::string("b"), std::string("a")},
         false,
         "equal"},
        {{std::string("a")}, {std::string("A")}, true, "equal"},
        {{std::string("a")}, {std::string("A")}, false, "different"},
        {{std::string("a"), std::string("b")}, {std::string("a")}, true, "different"},
        {{std::string("a")}, {std::string("a"), std::string("c")}, true, "different"},
        {{}, {}, true, "equal"},
        {{std::string(" a")}, {std::string("a")}, true, "different"},  // never trimmed
    };
    for (const SetCase& row : cases) {
        ActionMachine machine;
        auto& action = machine.Add<brenloch::CompareArraysAsSetsAction>();
        action.first = machine.Array("first", FsmKind::String, row.first);
        action.second = machine.Array("second", FsmKind::String, row.second);
        action.ignoreCase = engine::FsmBool(row.ignoreCase);
        action.equal = machine.Event("equal");
        action.different = machine.Event("different");
        machine.Start();
        EXPECT_EQ(machine.state(), row.event)
            << testing::PrintToString(row.first.size()) << " " << row.ignoreCase;
    }
}

TEST(CompareArraysAsSets, ANoneElementIsTheEmptyTextAndANoneArrayIsDifferent) {
    ActionMachine machine;
    auto& action = machine.Add<brenloch::CompareArraysAsSetsAction>();
    // A game object array with one none element gives the set holding the empty text, the same set
    // that the text array below gives.
    action.first = machine.Array("first", FsmKind::GameObject, {Ref<GameObject>()});
    action.second = machine.Texts("second", {""});
    action.equal = machine.Event("equal");
    action.different = machine.Event("different");
    machine.Start();
    EXPECT_EQ(machine.state(), "equal");

    ActionMachine other;
    auto& unset = other.Add<brenloch::CompareArraysAsSetsAction>();
    // first stays unbound. second is empty, so treating the unbound setting as an empty array
    // would give equal; the expected answer is different.
    unset.second = other.Texts("second", {});
    unset.different = other.Event("different");
    other.Start();
    EXPECT_EQ(other.state(), "different");
}

TEST_F(ArrayActionsTest, ActivityOfTheElements) {
    auto& set = m.Add<brenloch::SetArrayActiveAction>();
    // This action is added first, so "a" and "b" are already inactive when the next one counts.
    set.objects = m.Objects("some", {children[0], children[1]});
    auto& count = m.Add<brenloch::CountInactiveAction>();
    // "a", "b" and "c" give 3, with "c" inactive from the fixture, and the text "x" adds nothing.
    // The variable starts at -1, so a count that was never written would show.
    count.objects =
        m.Array("all", FsmKind::GameObject, {children[0], children[1], children[2], std::string("x")});
    count.count = m.Var<int>("count", -1);
    m.Start();

    EXPECT_FALSE(children[0]->activeSelf()) << "the default sets inactive";
    EXPECT_EQ(count.count.Value(), 3) << "a text element counts as none";
}

TEST(AllObjectsActive, EveryElementMustBeALiveActiveObject) {
    struct Row {
        std::vector<int> members;  // 0 an active object, 1 an inactive one, -1 a none element
        const char* event;
    };
    // An empty array counts as all active, as there is no element to fail. One inactive object or
    // one none element is enough for notAll.
    for (const Row& row :
         {Row{{0, 0}, "all"}, Row{{}, "all"}, Row{{0, 1}, "notAll"}, Row{{0, -1}, "notAll"}}) {
        ActionMachine machine;
        std::vector<FsmValue> values;
        for (int member : row.members) {
            Ref<GameObject> object = member < 0 ? Ref<GameObject>() : MakeObject("member");
            if (member == 1)
                object->SetActive(false);
            values.emplace_back(object);
        }
        auto& action = machine.Add<brenloch::AllObjectsActiveAction>();
        action.objects = machine.Array("objects", FsmKind::GameObject, values);
        action.allActive = machine.Event("all");
        action.notAll = machine.Event("notAll");
        machine.Start();
        EXPECT_EQ(machine.state(), row.event) << testing::PrintToString(row.members);
    }
}

TEST_F(ArrayActionsTest, DestroyEmptiesTheArrayAndDestroysOnlyWhenAsked) {
    auto& keep = m.Add<brenloch::DestroyArrayObjectsAction>();
    keep.objects = m.Objects("kept", {children[0]});
    // With destroy off the array is emptied all the same, but its object lives on. The second
    // action leaves destroy at its default, which destroys.
    keep.destroy = engine::FsmBool(false);
    auto& destroy = m.Add<brenloch::DestroyArrayObjectsAction>();
    destroy.objects = m.Objects("gone", {children[1], children[2]});
    m.Start(2);

    EXPECT_EQ(keep.objects.Length(), 0);
    EXPECT_EQ(destroy.objects.Length(), 0);
    EXPECT_NE(children[0], nullptr);
    EXPECT_EQ(children[1], nullptr);
    EXPECT_EQ(children[2], nullptr);
}

TEST_F(ArrayActionsTest, IndexOfObjectTakesTheFirstPosition) {
    // "d" is at positions 2 and 5, and the earlier one is expected.
    auto& action = m.Add<brenloch::IndexOfObjectAction>();
    action.objects =
        m.Objects("objects", {children[0], children[1], children[3], children[4], children[0], children[3]});
    action.object = m.Var<Ref<GameObject>>("object", children[3]);
    action.index = m.Var<int>("index");
    // object is left unset, and index starts at 5, so the -1 must have been written by the action.
    auto& absent = m.Add<brenloch::IndexOfObjectAction>();
    absent.objects = action.objects;
    absent.index = m.Var<int>("none", 5);
    m.Start();

    EXPECT_EQ(action.index.Value(), 2);
    EXPECT_EQ(absent.index.Value(), -1) << "a none object is never found";
}

TEST_F(ArrayActionsTest, ObjectsBetweenSiblingsExcludesTheBounds) {
    auto extra = MakeObject("f", row.get());
    auto& action = m.Add<brenloch::ObjectsBetweenSiblingsAction>();
    // The sibling indices here are f 5, e 4, a 0, d 3, c 2. Strictly between 2 and 5 lie only 4
    // and 3, so "c" and "f" drop out at the bounds. The result keeps the order of the array, "e"
    // before "d", and not the order under the parent.
    action.objects = m.Objects("objects", {extra, children[4], children[0], children[3], children[2]});
    action.low = engine::FsmInt(2);
    action.high = engine::FsmInt(5);
    action.result = m.Array("result", FsmKind::GameObject);
    m.Start();

    EXPECT_THAT(NamesOf(action.result), ElementsAre("e", "d"));
}

TEST_F(ArrayActionsTest, FindFirstByNamesGoesByObjectOrderFirst) {
    auto& action = m.Add<brenloch::FindFirstByNamesAction>();
    action.names = m.Texts("names", {"d", "b"});
    // "a" matches no name, so "d" is the first object whose name is listed; "b" matches too but
    // comes later.
    action.objects = m.Objects("objects", {children[0], children[3], children[1]});
    action.result = m.Var<Ref<GameObject>>("result");
    action.found = m.Event("found");
    action.notFound = m.Event("notFound");
    m.Start();

    EXPECT_EQ(action.result.Value(), children[3]);
    EXPECT_EQ(m.state(), "found");
}

TEST_F(ArrayActionsTest, FindFirstByNamesWithoutAMatchStoresNone) {
    auto& action = m.Add<brenloch::FindFirstByNamesAction>();
    // Neither name equals "b": one differs in case and the other has a leading space. The result
    // starts as "a", so the test also shows that a failed search clears an earlier value.
    action.names = m.Texts("names", {"B", " b"});
    action.objects = m.Objects("objects", {children[1]});
    action.result = m.Var<Ref<GameObject>>("result", children[0]);
    action.notFound = m.Event("notFound");
    m.Start();

    EXPECT_EQ(action.result.Value(), nullptr);
    EXPECT_EQ(m.state(), "notFound");
}

// Makes an object whose machine has two variables to read from outside: holder with the given
// object, which may be null, and label with the object's name plus " label".
Ref<GameObject> WithMachine(const std::string& name, const std::string& fsmName,
                            const Ref<GameObject>& held) {
    auto object = MakeObject(name);
    engine::Fsm& machine = object->AddComponent<engine::FsmComponent>()->fsm();
    machine.SetName(fsmName);
    machine.variables().Add("holder", FsmKind::GameObject).value = held;
    machine.variables().Add("label", FsmKind::String).value = std::string(name + " label");
    return object;
}

TEST_F(ArrayActionsTest, FindObjectByFsmVariableKeepsTheLaterMatch) {
    auto first = WithMachine("first", "Slot", children[0]);
    auto other = WithMachine("other", "Slot", children[1]);
    auto second = WithMachine("second", "Slot", children[0]);
    auto& action = m.Add<brenloch::FindObjectByFsmVariableAction>();
    // Both first and second hold "a" in their holder variable, while other holds "b"; the last
    // match in array order is the one kept.
    action.objects = m.Objects("objects", {first, other, second});
    action.fsmName = engine::FsmString(std::string("Slot"));
    action.variableName = engine::FsmString(std::string("holder"));
    action.compare = m.Var<Ref<GameObject>>("compare", children[0]);
    action.store = m.Var<Ref<GameObject>>("store");
    m.Start();

    EXPECT_EQ(action.store.Value(), second);
}

TEST_F(ArrayActionsTest, AppendFsmStringAddsTheOtherMachinesText) {
    auto holder = WithMachine("holder", "Data", nullptr);
    // The three actions share one state. None of them is given an event, so nothing leaves Run
    // before the others have had their turn.
    auto& action = m.Add<brenloch::AppendFsmStringToArrayAction>();
    action.target = engine::FsmOwnerDefault::Specify(m.Var<Ref<GameObject>>("target", holder));
    action.fsmName = engine::FsmString(std::string("Data"));
    action.variableName = engine::FsmString(std::string("label"));
    action.texts = m.Texts("texts", {"x"});
    // Target and machine name keep their defaults. A machine is found there but the variable
    // isn't, and an empty text is still appended, so the array ends with one element.
    auto& unknownVariable = m.Add<brenloch::AppendFsmStringToArrayAction>();
    unknownVariable.variableName = engine::FsmString(std::string("nothing"));
    unknownVariable.texts = m.Texts("other", {});
    // The target has no machine at all; here nothing is appended and a warning is logged instead.
    auto& noMachine = m.Add<brenloch::AppendFsmStringToArrayAction>();
    noMachine.target = engine::FsmOwnerDefault::Specify(m.Var<Ref<GameObject>>("bare", MakeObject("bare")));
    noMachine.texts = m.Texts("third", {"y"});
    m.Start();

    EXPECT_THAT(brenloch::test::TextsOf(action.texts), ElementsAre("x", "holder label"));
    EXPECT_THAT(brenloch::test::TextsOf(unknownVariable.texts), ElementsAre(""))
        << "a missing variable reads empty";
    EXPECT_THAT(brenloch::test::TextsOf(noMachine.texts), ElementsAre("y"));
    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Warning, "no state machine"));
}

TEST(TakeFirstInt, TakesTheFirstWholeNumber) {
    struct Row {
        std::vector<FsmValue> numbers;
        FsmKind kind;
        const char* state;
        int first;
        bool warned;
    };
    // Only the first row succeeds: it stores 7, sets reset to 0 and stays in Run, since success
    // sends no event. The empty array and the text "7" both send empty and leave first at -1 and
    // reset at 9, but only the text brings a warning, as it is not parsed into a number.
    const Row rows[] = {
        {{7, 3}, FsmKind::Int, "Run", 7, false},
        {{}, FsmKind::Int, "empty", -1, false},
        {{std::string("7")}, FsmKind::String, "empty", -1, true},
    };
    for (const Row& row : rows) {
        ActionMachine machine;
        auto& action = machine.Add<brenloch::TakeFirstIntAction>();
        action.numbers = machine.Array("numbers", row.kind, row.numbers);
        action.first = machine.Var<int>("first", -1);
        action.reset = machine.Var<int>("reset", 9);
        action.empty = machine.Event("empty");
        machine.Start();
        EXPECT_EQ(machine.state(), row.state);
        EXPECT_EQ(action.first.Value(), row.first);
        // Wrapping "Run" in a string compares the characters; two bare char pointers would compare
        // addresses.
        EXPECT_EQ(action.reset.Value(), row.state == std::string("Run") ? 0 : 9);
        EXPECT_EQ(machine.world().log().Contains(
                      engine::LogLevel::Warning,
                      "action 'TakeFirstIntAction': the first element is no whole number"),
                  row.warned);
    }
}

struct SwitchCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and it must be unique among the cases.
    const char* name;
    const char* value;
    std::vector<std::string> texts;
    bool caseSensitive;
    const char* textInArray;  // found / notFound
    const char* byText;       // the event SendEventByTextAction sends
};

class TextSwitchTest : public testing::TestWithParam<SwitchCase> {};

TEST_P(TextSwitchTest, BranchesOnTheText) {
    const SwitchCase& row = GetParam();
    {
        ActionMachine machine;
        auto& action = machine.Add<brenloch::TextInArrayEventAction>();
        action.value = engine::FsmString(std::string(row.value));
        action.texts = machine.Texts("texts", row.texts);
        action.caseSensitive = engine::FsmBool(row.caseSensitive);
        action.found = machine.Event("found");
        action.notFound = machine.Event("notFound");
        machine.Start();
        EXPECT_EQ(machine.state(), row.textInArray);
    }
    {
        ActionMachine machine;
        auto& action = machine.Add<brenloch::SendEventByTextAction>();
        action.value = engine::FsmString(std::string(row.value));
        action.texts = machine.Texts("texts", row.texts);
        action.caseSensitive = engine::FsmBool(row.caseSensitive);
        action.notFound = machine.Event("notFound");
        // Every text becomes an event, so the state shows which element's spelling was sent.
        for (const std::string& text : row.texts)
            machine.Event(text);
        machine.Start();
        EXPECT_EQ(machine.state(), row.byText);
    }
}

// In the first case the value "go" passes over "stop", matches "GO" and sends "GO": the event
// takes the element's spelling, and no event "go" exists there. In the third both texts match "Go"
// when case is ignored, and the earlier "gO" is sent.
const SwitchCase kSwitchCases[] = {
    {"IgnoringCaseSendsTheElementsSpelling", "go", {"stop", "GO"}, false, "found", "GO"},
    {"MatchingCaseMissesOtherSpellings", "go", {"GO"}, true, "notFound", "notFound"},
    {"TheFirstMatchWins", "Go", {"gO", "go"}, false, "found", "gO"},
    {"TextsAreNeverTrimmed", "go", {" go"}, false, "notFound", "notFound"},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextSwitchTest, testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextSwitch, ExactSwitchesSendTheMatchedName) {
    struct Row {
        const char* value;
        const char* valueInArray;
        const char* namedByValue;
        const char* ifListed;
    };
    // Matching is exact: "LEFT" misses "left", and an empty value matches nothing in the list. The
    // two sending actions have no event for a miss, so their machines stay in Run.
    for (const Row& row : {Row{"left", "found", "left", "left"}, Row{"LEFT", "notFound", "Run", "Run"},
                           Row{"", "notFound", "Run", "Run"}}) {
        ActionMachine machine;
        machine.Event("left");
        auto& inArray = machine.Add<brenloch::ValueInArrayEventAction>();
        inArray.value = engine::FsmString(std::string(row.value));
        inArray.texts = machine.Array("texts", FsmKind::String, {std::string("right"), std::string("left")});
        inArray.found = machine.Event("found");
        inArray.notFound = machine.Event("notFound");
        machine.Start();
        EXPECT_EQ(machine.state(), row.valueInArray) << row.value;

        for (int which = 0; which < 2; ++which) {
            ActionMachine sender;
            sender.Event("left");
            if (which == 0) {
                auto& named = sender.Add<brenloch::SendEventNamedByValueAction>();
                named.value = engine::FsmString(std::string(row.value));
                named.texts = sender.Texts("names", {"right", "left"});
            } else {
                auto& listed = sender.Add<brenloch::SendEventIfListedAction>();
                listed.value = engine::FsmString(std::string(row.value));
                listed.texts = sender.Texts("names", {"right", "left"});
                // Checking on every frame doesn't delay the answer: the single frame that Start
                // runs is enough for a match.
                listed.everyFrame = true;
            }
            sender.Start();
            EXPECT_EQ(sender.state(), which == 0 ? row.namedByValue : row.ifListed) << row.value << which;
        }
    }
}

}  // namespace
