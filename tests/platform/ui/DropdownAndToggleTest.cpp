/*
 * Drives toggles and dropdowns through small scenes built in code, some by simulated clicks that
 * pass through the event system and some by calling the setters directly. Where notifications
 * matter, a listener appends what it is told to a local vector, so a missing, repeated or
 * misplaced notification makes the list differ. The state a control reports and the list of what
 * it told are checked apart, because the setters named "WithoutNotify" change the first and must
 * leave the second as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/TMP_Dropdown.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "tests/platform/ui/UiScene.h"
#include "tests/support/CallbackOwner.h"

namespace {

using engine::GameObject;

class DropdownAndToggleTest : public UiScene {};

TEST_F(DropdownAndToggleTest, AClickFlipsAToggleAndItsGraphicAndTellsEachChange) {
    auto canvas = MakeCanvas("Canvas");
    MakeEventSystem();
    auto box = MakeImage("Box", *canvas, {100, 100}, {50, 50});
    auto check = MakeImage("Check", *box, {0, 0}, {10, 10});
    auto toggle = box->AddComponent<engine::Toggle>();
    toggle->SetGraphic(check->GetComponent<engine::Image>());
    std::vector<bool> told;
    const auto subscription =
        toggle->onValueChanged().SubscribeListener([&](bool on) { told.push_back(on); });

    // A new toggle is on, so the first click turns it off and the listener hears false first.
    ClickAt({100, 100});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->GetComponent<engine::Image>()->enabled());
    ClickAt({100, 100});
    // The second click has already turned the toggle on, so this call changes nothing and tells
    // nothing; the silent call after it does change the state. That leaves just the two clicks in
    // the list.
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);

    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(DropdownAndToggleTest, ADropdownsValueIsClampedShownInItsCaptionAndToldWhenItChanges) {
    auto object = GameObject::Create("Choice");
    auto dropdown = object->AddComponent<engine::Dropdown>();
    auto caption = GameObject::Create("Caption")->AddComponent<engine::Text>();
    dropdown->SetCaptionText(caption);
    std::vector<int> told;
    const auto subscription =
        dropdown->onValueChanged().SubscribeListener([&](int value) { told.push_back(value); });

    // Filling the empty dropdown puts option 0 in the caption without telling the listener: the
    // list checked below starts with 2.
    dropdown->AddOptions(std::vector<std::string>{"red", "green", "blue"});
    EXPECT_EQ(caption->text(), "red");
    dropdown->SetValue(2);
    dropdown->SetValue(2);
    // Three options allow the values 0 to 2. 9 is clamped to 2, which is already the value, so
    // nothing is told; -4 is clamped to 0, which is a change and is told as 0, not as -4.
    dropdown->SetValue(9);
    dropdown->SetValue(-4);
    EXPECT_EQ(told, (std::vector<int>{2, 0}));
    EXPECT_EQ(caption->text(), "red");

    dropdown->SetValueWithoutNotify(1);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 1) << "clearing keeps the value";
    EXPECT_EQ(caption->text(), "") << "a value outside the options shows nothing";
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(DropdownAndToggleTest, ATextMeshDropdownShowsItsChoiceInItsTextMeshCaption) {
    auto dropdown = GameObject::Create("Choice")->AddComponent<engine::TMP_Dropdown>();
    auto caption = GameObject::Create("Caption")->AddComponent<engine::TextMeshProUGUI>();
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions(std::vector<engine::DropdownOptionData>{{"cube", nullptr}, {"ball", nullptr}});
    // Values are zero-based indexes into the options, so 1 is "ball".
    dropdown->SetValue(1);
    EXPECT_EQ(caption->text(), "ball");
}

TEST_F(DropdownAndToggleTest, ToggleGroupKeepsOneOnAndSettingWithoutNotifyTellsNoOne) {
    auto group = GameObject::Create("Group")->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Ref<engine::Toggle>> toggles;
    std::vector<std::string> told;
    for (const std::string name : {"a", "b", "c"}) {
        auto toggle = GameObject::Create(name)->AddComponent<engine::Toggle>();
        // Toggles start on. Each is switched off before it joins, so the group begins with none on
        // and turning on "a" below is a real change.
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(group);
        // The name is captured by value because the loop variable ends with its pass, while the
        // listener is called after the loop; the list outlives the loop and can be captured by
        // reference.
        toggle->onValueChanged().AddListener(brenloch::test::CallbackOwner(), [&told, name](bool on) {
            told.push_back(name + (on ? "+" : "-"));
        });
        toggles.push_back(toggle);
    }

    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(told, (std::vector<std::string>{"a+", "a-", "b+"}))
        << "the others go off before the new one tells";
    toggles[1]->SetIsOn(false);
    EXPECT_TRUE(toggles[1]->isOn()) << "the last toggle on stays on without switch-off";

    told.clear();
    // The silent setter still keeps the group's rule: "c" goes on and "b" goes off, and neither
    // listener hears of it.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(toggles[1]->isOn());

    group->SetAllowSwitchOff(true);
    // The same request was refused for "b" above; with switch-off allowed the last toggle can go
    // off and leave the group with none on.
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(DropdownAndToggleTest, AClickOpensTheListAndPickingAnItemChoosesItAndClosesIt) {
    auto canvas = MakeCanvas("Canvas");
    MakeEventSystem();
    auto box = MakeImage("Box", *canvas, {300, 300}, {160, 30});
    auto dropdown = box->AddComponent<engine::TMP_Dropdown>();
    // The template holds a single item with a toggle and a label. The opened list repeats that
    // item once for each option and fills in its text.
    auto itemTemplate = MakeElement("Template", *box, {0, -100}, {160, 100});
    auto item = MakeElement("Item", *itemTemplate, {80, 50}, {160, 20});
    item->AddComponent<engine::Toggle>();
    MakeElement("Item Label", *item, {80, 10}, {160, 20})->AddComponent<engine::TextMeshProUGUI>();
    itemTemplate->SetActive(false);
    dropdown->SetTemplate(itemTemplate->GetComponent<engine::RectTransform>());
    dropdown->AddOptions(std::vector<std::string>{"low", "middle", "high"});
    // Starting at 1 makes the middle item the one that opens switched on, and makes the later
    // choice of 2 a real change that has to be told.
    dropdown->SetValueWithoutNotify(1);
    std::vector<int> told;
    const auto subscription =
        dropdown->onValueChanged().SubscribeListener([&](int value) { told.push_back(value); });

    ClickAt({300, 300});

    // An assertion that stops the test, because the list is dereferenced from here on.
    ASSERT_NE(dropdown->list(), nullptr);
    EXPECT_TRUE(dropdown->list()->activeInHierarchy());
    std::vector<std::string> labels;
    std::vector<bool> onStates;
    // The toggles are expected in option order, which is what lets index 2 stand for "high"
    // further down.
    for (const auto& toggle : dropdown->list()->GetComponentsInChildren<engine::Toggle>()) {
        labels.push_back(toggle->GetComponentInChildren<engine::TextMeshProUGUI>()->text());
        onStates.push_back(toggle->isOn());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"low", "middle", "high"}));
    EXPECT_EQ(onStates, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(itemTemplate->activeSelf()) << "the template itself stays hidden";

    // Switching an item's toggle on is what chooses it, so no click at the item's position is
    // needed. The list is already gone when the call returns.
    dropdown->list()->GetComponentsInChildren<engine::Toggle>()[2]->SetIsOn(true);
    EXPECT_EQ(told, (std::vector<int>{2}));
    EXPECT_EQ(dropdown->list(), nullptr);
}

}  // namespace
