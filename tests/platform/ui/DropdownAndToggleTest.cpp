#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/TMP_Dropdown.h"
#include "platform/ui/controls/Toggle.h"
#include "tests/platform/ui/UiScene.h"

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
    toggle->onValueChanged().AddListener([&](bool on) { told.push_back(on); });

    ClickAt({100, 100});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->GetComponent<engine::Image>()->enabled());
    ClickAt({100, 100});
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
    dropdown->onValueChanged().AddListener([&](int value) { told.push_back(value); });

    dropdown->AddOptions(std::vector<std::string>{"red", "green", "blue"});
    EXPECT_EQ(caption->text(), "red");
    dropdown->SetValue(2);
    dropdown->SetValue(2);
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
    dropdown->SetValue(1);
    EXPECT_EQ(caption->text(), "ball");
}

}  // namespace
