/*
 * Exercises the state actions that tie dropdown controls to state machines, together with the
 * component that fills a dropdown and the function that prepares right-to-left labels. The base
 * fixture offers a dropdown with three options and a machine that starts in Act. A test adds its
 * action to Act, steps the world to enter the state, then changes the dropdown or sends events and
 * reads back arrays, variables or the active state. The derived fixture adds a selection reader
 * and removes the text fixers a test has registered.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TextFixers.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/TMP_Dropdown.h"
#include "platform/ui/controls/Toggle.h"
#include "src/coding/CodingTypes.h"
#include "src/coding/actions/dropdowns/DropdownChangedEventAction.h"
#include "src/coding/actions/dropdowns/DropdownItemColorsAction.h"
#include "src/coding/actions/dropdowns/DropdownOptionMatchesNameAction.h"
#include "src/coding/actions/dropdowns/DropdownOptions.h"
#include "src/coding/actions/dropdowns/DropdownPairToArrayAction.h"
#include "src/coding/actions/dropdowns/DropdownTextToArrayAction.h"
#include "src/coding/actions/dropdowns/GetDropdownSelectionAction.h"
#include "src/coding/actions/dropdowns/RightToLeftLabel.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::FsmValue;
using engine::GameObject;
using engine::Ref;

// Lets a whole array be compared in one check, so that its length and order are tested along with
// the texts.
std::vector<FsmValue> Texts(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

// A machine on "Picker", which carries a Dropdown with the options a, b, c (and, for some actions, a
// TMP_Dropdown with the same options); "Act" holds the action under test, "Other" is entered on
// "leave", "Matched" and "Unmatched" on "match" and "nomatch".
class DropdownActionsTest : public testing::Test {
protected:
    DropdownActionsTest() {
        // Runs for each test, so registering has to bear being repeated within one process.
        brenloch::RegisterCodingTypes();
        picker = GameObject::Create("Picker");
        dropdown = picker->AddComponent<engine::Dropdown>();
        dropdown->AddOptions(std::vector<std::string>{"a", "b", "c"});
        machine = picker->AddComponent<engine::FsmComponent>();
        engine::Fsm& fsm = machine->fsm();
        fsm.variables().AddArray("texts", engine::FsmKind::String);
        // A handle on the variable and not a copy of its values: what an action writes through its
        // own handle shows up in this one.
        texts = fsm.variables().GetArray("texts");
        act = &fsm.AddState("Act");
        act->AddTransition("leave", "Other");
        act->AddTransition("match", "Matched");
        act->AddTransition("nomatch", "Unmatched");
        act->AddTransition("changed", "Act");
        fsm.AddState("Other").AddTransition("back", "Act");
        fsm.AddState("Matched");
        fsm.AddState("Unmatched");
        // The world is not stepped here, so Act has not been entered yet and a test can still add
        // and set up its action.
        fsm.SetStartState("Act");
    }

    // The index counts only when append is false. The reference returned lets a test swap the
    // array or the object before the state is entered.
    brenloch::DropdownTextToArrayAction& TextToArray(bool append, int index, bool clearFirst) {
        auto& action = act->AddAction<brenloch::DropdownTextToArrayAction>();
        action.texts = texts;
        action.append = append;
        action.index = index;
        action.clearFirst = clearFirst;
        return action;
    }
    std::string State() const { return machine->fsm().activeStateName(); }

    brenloch::test::EngineWorld world;
    Ref<GameObject> picker;
    Ref<engine::Dropdown> dropdown;
    Ref<engine::FsmComponent> machine;
    engine::FsmState* act = nullptr;
    engine::FsmArray texts;
};

TEST_F(DropdownActionsTest, TextToArrayAppendsTheChoiceOnEntryAndOnEveryChange) {
    texts.SetValues(Texts({"x", "y"}));
    TextToArray(true, 0, false);
    // Entry alone already writes the current choice, a; the two changes below then add b and c.
    world.Step();
    dropdown->SetValue(1);
    dropdown->SetValue(2);
    EXPECT_EQ(texts.Values(), Texts({"x", "y", "a", "b", "c"}));
}

TEST_F(DropdownActionsTest, TextToArrayAtAnIndexBeyondTheEndGrowsTheArray) {
    texts.SetValues(Texts({"x", "y"}));
    // Entry writes a at index 5 of a two-element array, which fills 2 to 4 with empty texts. The
    // change to b then replaces that same element instead of adding another.
    TextToArray(false, 5, false);
    world.Step();
    dropdown->SetValue(1);
    EXPECT_EQ(texts.Values(), Texts({"x", "y", "", "", "", "b"}));
}

TEST_F(DropdownActionsTest, TextToArrayClearingFirstKeepsOneElementAndAMissingOptionWritesEmpty) {
    texts.SetValues(Texts({"x", "y"}));
    // Clearing comes before each write, so appending never leaves more than the newest choice: x
    // and y give way to a, and a to c.
    TextToArray(true, 0, true);
    world.Step();
    dropdown->SetValue(2);
    EXPECT_EQ(texts.Values(), Texts({"c"}));
    dropdown->ClearOptions();
    dropdown->SetValue(1);  // clamped to 0 without options: still a change
    EXPECT_EQ(texts.Values(), Texts({""}));
}

TEST_F(DropdownActionsTest, TextToArrayStopsListeningWhenTheStateIsLeft) {
    TextToArray(true, 0, false);
    world.Step();
    // Only the a written on entry may remain, since leaving the state has to end the subscription.
    machine->fsm().Event("leave");
    dropdown->SetValue(1);
    EXPECT_EQ(texts.Values(), Texts({"a"}));
}

// Both actions sit in the same state and each logs its own error, which shows that the first
// refusal does not keep the second action from running.
TEST_F(DropdownActionsTest, TextToArrayRefusesAnArrayOfOtherValuesAndAMissingDropdown) {
    machine->fsm().variables().AddArray("numbers", engine::FsmKind::Int);
    engine::FsmArray numbers = machine->fsm().variables().GetArray("numbers");
    numbers.SetValues({FsmValue(3)});
    TextToArray(true, 0, false).texts = numbers;
    auto& elsewhere = TextToArray(true, 0, false);
    elsewhere.gameObject = engine::FsmOwnerDefault::Specify(GameObject::Create("Plain"));
    world.Step();
    // The number must survive: the array is turned down before anything is appended to it.
    EXPECT_EQ(numbers.Values(), std::vector<FsmValue>{FsmValue(3)});
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "does not hold texts"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "no Dropdown on Plain"));
}

TEST_F(DropdownActionsTest, ChangedEventIsSentOnEveryChangeWhileTheStateIsActive) {
    auto& changed = act->AddAction<brenloch::DropdownChangedEventAction>();
    changed.changedEvent.name = "leave";
    world.Step();
    dropdown->SetValue(1);
    EXPECT_EQ(State(), "Other");
    dropdown->SetValue(2);  // no listener any more
    // Entering Act again subscribes anew. The change to 2 made in the meantime is not sent late,
    // so the machine stays in Act.
    machine->fsm().Event("back");
    EXPECT_EQ(State(), "Act");
    // The dropdown stands at 2 by now, so 0 is a real change.
    dropdown->SetValue(0);
    EXPECT_EQ(State(), "Other");
}

TEST_F(DropdownActionsTest, OptionMatchesNameComparesTheTextMeshChoiceWithTheObjectsName) {
    struct Row {
        int value;
        const char* name;
        const char* state;
    };
    // Value 1 selects b, which matches an object named b but not one named B, so case counts.
    // Value 2 selects c and fails on the text itself.
    const Row rows[] = {{1, "b", "Matched"}, {1, "B", "Unmatched"}, {2, "b", "Unmatched"}};
    for (const Row& row : rows) {
        // Each row gets its own object and machine, so no state or choice carries over from the
        // row before.
        auto chooser = GameObject::Create("Chooser");
        auto choice = chooser->AddComponent<engine::TMP_Dropdown>();
        choice->AddOptions(std::vector<std::string>{"a", "b", "c"});
        choice->SetValue(row.value);
        auto fresh = chooser->AddComponent<engine::FsmComponent>();
        engine::FsmState& check = fresh->fsm().AddState("Check");
        // The action is not told which dropdown to read; it takes the one on the object that
        // carries its machine.
        auto& action = check.AddAction<brenloch::DropdownOptionMatchesNameAction>();
        action.object = GameObject::Create(row.name);
        action.matchEvent.name = "match";
        action.noMatchEvent.name = "nomatch";
        check.AddTransition("match", "Matched");
        check.AddTransition("nomatch", "Unmatched");
        fresh->fsm().AddState("Matched");
        fresh->fsm().AddState("Unmatched");
        fresh->fsm().SetStartState("Check");
        world.Step();
        EXPECT_EQ(fresh->fsm().activeStateName(), row.state) << row.value << " " << row.name;
    }
}

TEST_F(DropdownActionsTest, PairToArrayKeepsTwoTextsUpdatedByEitherDropdown) {
    auto second = GameObject::Create("Second");
    auto secondDropdown = second->AddComponent<engine::Dropdown>();
    secondDropdown->AddOptions(std::vector<std::string>{"one", "two"});
    // Three old entries show that the array is replaced and cut to two, not just overwritten from
    // the front.
    texts.SetValues(Texts({"old", "old", "old"}));
    auto& pair = act->AddAction<brenloch::DropdownPairToArrayAction>();
    pair.secondObject = engine::FsmOwnerDefault::Specify(second);
    pair.result = texts;
    world.Step();
    EXPECT_EQ(texts.Values(), Texts({"a", "one"}));
    // Changed in the opposite order to the array on purpose: each choice must land in its own
    // place, Picker's first and Second's after it, whichever changed last.
    secondDropdown->SetValue(1);
    dropdown->SetValue(2);
    EXPECT_EQ(texts.Values(), Texts({"c", "two"}));

    pair.secondObject = engine::FsmOwnerDefault::Specify(GameObject::Create("Plain"));
    // A transition from Act to itself, so that the action is entered again and picks up the new
    // second object.
    act->AddTransition("again", "Act");
    machine->fsm().Event("again");
    EXPECT_EQ(texts.Values(), Texts({"c", ""})) << "a missing dropdown reads as the empty text";
}

TEST_F(DropdownActionsTest, ItemColoursPaintTheTogglesImagesAsFarAsBothListsGoThenSendTheEvent) {
    auto chooser = GameObject::Create("Chooser");
    auto choice = chooser->AddComponent<engine::TMP_Dropdown>();
    auto itemTemplate = GameObject::Create("Template");
    choice->SetTemplate(&engine::RectTransform::Require(*itemTemplate));
    std::vector<Ref<engine::Image>> images;
    for (const char* name : {"Item0", "Item1", "Item2"}) {
        auto item = GameObject::Create(name);
        // The toggles are found below the template, and the order of these children decides which
        // colour each one gets.
        item->transform().SetParent(&itemTemplate->transform());
        item->AddComponent<engine::Toggle>();
        images.push_back(item->AddComponent<engine::Image>());
    }
    // The template is hidden, so the toggles have to be found although they are inactive.
    itemTemplate->SetActive(false);
    auto& colours = act->AddAction<brenloch::DropdownItemColorsAction>();
    colours.gameObject = engine::FsmOwnerDefault::Specify(chooser);
    // Two colours for three toggles: the shorter list sets the end, and the third image keeps its
    // white.
    colours.colors = {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1)};
    colours.finishEvent.name = "leave";
    world.Step();
    EXPECT_EQ(images[0]->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(images[1]->color(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(images[2]->color(), engine::Color::white());
    EXPECT_EQ(State(), "Other");
}

TEST_F(DropdownActionsTest, ItemColoursWithoutATemplateJustFinish) {
    auto chooser = GameObject::Create("Chooser");
    chooser->AddComponent<engine::TMP_Dropdown>();
    auto& colours = act->AddAction<brenloch::DropdownItemColorsAction>();
    colours.gameObject = engine::FsmOwnerDefault::Specify(chooser);
    colours.finishEvent.name = "leave";
    // The finish event would lead to Other, so ending in Matched shows that the action only
    // finished and did not send it.
    act->AddTransition(engine::Fsm::kFinished, "Matched");
    world.Step();
    EXPECT_EQ(State(), "Matched");
}

TEST_F(DropdownActionsTest, DropdownOptionsFillsTextsAndImagesAndAnImagelessOptionGetsNone) {
    auto options = picker->AddComponent<brenloch::DropdownOptions>();
    options->dropdown = dropdown;
    const auto sprite = engine::Sprite::Create("Cube");
    // One image for two texts, so the second option has no counterpart in this list.
    options->images = {engine::Ref<engine::Sprite>(sprite.get())};
    options->texts = {"cube", "ball"};
    std::vector<int> told;
    // Subscribed before the options are filled. The single 1 expected below means that Populate
    // tells listeners nothing and only the later SetValue does.
    const auto subscription =
        dropdown->onValueChanged().SubscribeListener([&](int value) { told.push_back(value); });
    options->Populate();
    options->SetValue(1);

    ASSERT_EQ(dropdown->options().size(), 2u);
    EXPECT_EQ(dropdown->options()[0].text, "cube");
    EXPECT_EQ(dropdown->options()[0].image, sprite.get());
    EXPECT_EQ(dropdown->options()[1].image, nullptr);
    EXPECT_EQ(options->GetValue(), 1);
    EXPECT_EQ(told, std::vector<int>{1});
}

// The selection reader on "Picker" writing the variables "index" and "label"; fixers the test registers
// are removed again.
class GetDropdownSelectionTest : public DropdownActionsTest {
protected:
    GetDropdownSelectionTest() {
        engine::FsmVariables& variables = machine->fsm().variables();
        variables.Add("index", engine::FsmKind::Int);
        variables.Add("label", engine::FsmKind::String);
        // Added before the first world step, so a test can still change its settings and have them
        // count on entry.
        reader = &act->AddAction<brenloch::GetDropdownSelectionAction>();
        reader->index = variables.GetFsmInt("index");
        reader->text = variables.GetFsmString("label");
    }
    // The fixers are registered globally. One left behind could be found by a later test that
    // expects the fallback or a different fixer.
    ~GetDropdownSelectionTest() override {
        for (const auto& [type, method] : registered)
            engine::TextFixers::Unregister(type, method);
    }
    void RegisterFixer(const std::string& type, const std::string& method, engine::TextFixers::Fixer fixer) {
        engine::TextFixers::Register(type, method, std::move(fixer));
        registered.emplace_back(type, method);
    }
    std::string Label() { return machine->fsm().variables().GetFsmString("label").Value(); }
    int Index() { return machine->fsm().variables().GetFsmInt("index").Value(); }
    // The Hebrew letters take more than one byte each in UTF-8, so a reversal byte by byte would
    // break them.
    void ShowHebrew() {
        dropdown->ClearOptions();
        dropdown->AddOptions(std::vector<std::string>{"x", "שלום!"});
        dropdown->SetValue(1);
    }

    brenloch::GetDropdownSelectionAction* reader = nullptr;
    std::vector<std::pair<std::string, std::string>> registered;
};

TEST_F(GetDropdownSelectionTest, ReadsTheTextMeshDropdownFirstAndAnIndexOutsideTheOptionsAsEmpty) {
    struct Row {
        const char* name;
        bool withTextMesh;
        int value;
        int index;
        const char* label;
    };
    // In the second row the old dropdown still stands at 2 with c, so an index of 1 with tm-b can
    // only come from the TextMesh dropdown.
    const Row rows[] = {
        {"Legacy", false, 2, 2, "c"},
        {"TextMeshWins", true, 1, 1, "tm-b"},
    };
    for (const Row& row : rows) {
        if (row.withTextMesh) {
            auto textMesh = picker->AddComponent<engine::TMP_Dropdown>();
            textMesh->AddOptions(std::vector<std::string>{"tm-a", "tm-b"});
            textMesh->SetValue(row.value);
        } else {
            dropdown->SetValue(row.value);
        }
        // Must be set before the first step. A reader that ran only on entry would never see the
        // dropdown added for the second row or the options cleared afterwards.
        reader->everyFrame = true;
        world.Step();
        EXPECT_EQ(Index(), row.index) << row.name;
        EXPECT_EQ(Label(), row.label) << row.name;
    }
    picker->GetComponent<engine::TMP_Dropdown>()->ClearOptions();
    world.Step();
    EXPECT_EQ(Label(), "") << "no option at the value";
}

TEST_F(GetDropdownSelectionTest, WithoutAFixerTheLabelIsReversedByCodePointsWithAWarning) {
    ShowHebrew();
    reader->fixRightToLeft = true;
    // No fixer is registered under this path or any other name, which leaves the reversal as the
    // last resort.
    reader->fixMethod = std::string("NoSuch.Fixer");
    world.Step();
    // The exclamation mark moves to the front and the letters follow in reverse, each one whole.
    EXPECT_EQ(Label(), "!םולש");
    EXPECT_TRUE(
        world.log().Contains(engine::LogLevel::Warning, brenloch::RightToLeftLabel::kFallbackWarning));
    EXPECT_EQ(State(), "Act");
}

TEST_F(GetDropdownSelectionTest, TheFixerNamedByThePathWinsAndAPathWithoutAStopSearchesTheKnownFixers) {
    RegisterFixer("Mirror", "Apply", [](const std::string& text) { return "mirror:" + text; });
    RegisterFixer("ArabicSupport", "Shape", [](const std::string& text) { return "shaped:" + text; });
    struct Row {
        const char* fixMethod;
        const char* label;
    };
    // Only a path with both a type and a method reaches Mirror, and the method's case is ignored.
    // The last three rows lack the type, so the known fixers are searched and ArabicSupport
    // answers, although its method is not called Apply.
    const Row rows[] = {
        {"Mirror.Apply", "mirror:b"},
        {"Mirror.APPLY", "mirror:b"},
        {"Apply", "shaped:b"},
        {".Apply", "shaped:b"},
        {"", "shaped:b"},
    };
    dropdown->SetValue(1);
    for (const Row& row : rows) {
        EXPECT_EQ(brenloch::RightToLeftLabel::Fix("b", row.fixMethod), row.label) << row.fixMethod;
    }
    // The same path now goes through the reader, to show that the action hands its setting on and
    // that no fallback warning appears when a fixer is found.
    reader->fixRightToLeft = true;
    reader->fixMethod = std::string("Mirror.Apply");
    world.Step();
    EXPECT_EQ(Label(), "mirror:b");
    EXPECT_FALSE(
        world.log().Contains(engine::LogLevel::Warning, brenloch::RightToLeftLabel::kFallbackWarning));
}

TEST_F(GetDropdownSelectionTest, AFailingFixerIsWarnedAboutAndTheNextOneTried) {
    RegisterFixer("RtlFixer", "Fix",
                  [](const std::string&) -> std::string { throw std::runtime_error("boom"); });
    RegisterFixer("RtlFixer", "Convert", [](const std::string& text) { return "converted:" + text; });
    // The named fixer throws, so the search goes on and reaches Convert of the same type. The
    // exception ends as a warning and does not get out to the caller.
    EXPECT_EQ(brenloch::RightToLeftLabel::Fix("b", "RtlFixer.Fix"), "converted:b");
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "RtlFixer.Fix failed: boom"));
    // Convert would put its prefix before any text, so a plain empty result shows that it was not
    // applied.
    EXPECT_EQ(brenloch::RightToLeftLabel::Fix("", "RtlFixer.Convert"), "") << "an empty label stays empty";
}

TEST_F(GetDropdownSelectionTest, MissingTargetsOrDropdownsWarnAndAnUnsetTextOnlyGetsTheIndex) {
    dropdown->SetValue(2);
    // Without a text target the reader still writes the index, and the label variable keeps its
    // empty start value.
    reader->text = {};
    world.Step();
    EXPECT_EQ(Index(), 2);
    EXPECT_EQ(Label(), "");

    auto plain = GameObject::Create("Plain");
    reader->gameObject = engine::FsmOwnerDefault::Specify(engine::FsmGameObject(plain));
    reader->everyFrame = true;
    // Leaving and coming back enters the action again with the new object, without waiting for a
    // world step.
    machine->fsm().Event("leave");
    machine->fsm().Event("back");
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "no dropdown on Plain"));
    reader->gameObject = engine::FsmOwnerDefault::Specify(engine::FsmGameObject());
    // The reader now runs every frame, so one step is enough to meet the empty object; no second
    // entry is needed.
    world.Step();
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "no dropdown object to read"));
}

}  // namespace
