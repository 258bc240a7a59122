/*
 * Tests a row of one-digit fields for entering a code, the parser that reads digits, and the
 * verification panel that submits a finished code and counts down to a resend. Simulated typing,
 * pasting and Backspace go to the focused field, so the tests wait for the focus to arrive before
 * sending input. From there a digit moves the focus on, and filling the last field raises
 * Completed, which the panel turns into a submit.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/events/EventSystem.h"
#include "src/ui/account/verification/CodeEntryPanel.h"
#include "src/ui/account/verification/DigitText.h"
#include "tests/src/ui/account/AccountScreens.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/KeyboardTyping.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using test::AccountScreens;

class CodeEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InputSystem::Reset();
        // The fields need an event system in the scene to receive focus and keys.
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override { engine::InputSystem::Reset(); }

    // A row of `length` fields, focused on its first field one frame after it is enabled.
    engine::Ref<CodeEntryPanel> MakeRow(int length) {
        auto object = engine::GameObject::Create("Row");
        // Kept inactive until the fields are in the list, since enabling the row is what leads to
        // the focus on its first field.
        object->SetActive(false);
        auto row = object->AddComponent<CodeEntryPanel>();
        for (int i = 0; i < length; ++i) {
            auto fieldObject = engine::GameObject::Create("Field " + std::to_string(i));
            auto field = fieldObject->AddComponent<engine::TMP_InputField>();
            field->SetTextComponent(fieldObject->AddComponent<engine::TextMeshProUGUI>());
            row->fields.push_back(field);
        }
        object->SetActive(true);
        row->Completed.Add(brenloch::test::CallbackOwner(), [this] { ++completed_; });
        world_.Step();
        return row;
    }

    static std::vector<std::string> Texts(const CodeEntryPanel& row) {
        std::vector<std::string> texts;
        for (const auto& field : row.fields)
            texts.push_back(field->text());
        return texts;
    }

    void PressBackspace() {
        test::TypeInFrame(world_, {engine::InputEvent::KeyDown(engine::Key::Backspace)});
    }

    test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    int completed_ = 0;
};

TEST_F(CodeEntryTest, TypingMovesTheFocusOnAndTheLastDigitCompletes) {
    auto row = MakeRow(4);
    ASSERT_EQ(row->focusedIndex(), 0);
    std::vector<int> focus;
    for (const char* digit : {"1", "2", "3"}) {
        test::TypeText(world_, digit);
        focus.push_back(row->focusedIndex());
    }
    EXPECT_EQ(focus, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(completed_, 0);
    // The last field has no successor, so filling it raises Completed instead of moving the focus.
    test::TypeText(world_, "4");
    EXPECT_EQ(completed_, 1);
    EXPECT_EQ(row->GetCode(), "1234");
    EXPECT_TRUE(row->IsComplete());
}

TEST_F(CodeEntryTest, APasteSpreadsOverTheFieldsFromTheFocusedOne) {
    auto row = MakeRow(6);
    test::TypeText(world_, "9");
    test::TypeText(world_, "8");
    ASSERT_EQ(row->focusedIndex(), 2);
    // The focus is on field 2 of 6, which leaves four places: 1 to 4 fill them and 5 and 6 are
    // dropped. The digits before the focus stay, and Completed fires once for the whole paste.
    test::PasteIntoFocused(world_, "123456");
    EXPECT_EQ(Texts(*row), (std::vector<std::string>{"9", "8", "1", "2", "3", "4"}));
    EXPECT_EQ(row->focusedIndex(), 5);
    EXPECT_EQ(completed_, 1);
}

TEST_F(CodeEntryTest, EasternDigitsAreStoredAsAsciiAndLettersRejected) {
    auto row = MakeRow(4);
    test::TypeText(world_, "\xDB\xB7");  // Extended Arabic-Indic seven
    // A rejected letter leaves the field empty and the focus where it is, so the three that
    // follows lands in field 1.
    test::TypeText(world_, "x");
    test::TypeText(world_, "\xD9\xA3");  // Arabic-Indic three
    EXPECT_EQ(Texts(*row), (std::vector<std::string>{"7", "3", "", ""}));
    EXPECT_EQ(row->focusedIndex(), 2);
}

TEST_F(CodeEntryTest, BackspaceInAnEmptyFieldClearsTheOneBefore) {
    auto row = MakeRow(4);
    test::TypeText(world_, "1");
    test::TypeText(world_, "2");
    test::TypeText(world_, "3");
    ASSERT_EQ(row->focusedIndex(), 3);
    // Field 3 is still empty, so the key clears the "3" in field 2 and takes the focus back there.
    PressBackspace();
    EXPECT_EQ(Texts(*row), (std::vector<std::string>{"1", "2", "", ""}));
    EXPECT_EQ(row->focusedIndex(), 2);

    // Backspace that empties a field stays in it.
    row->Focus(1);
    // Puts the caret behind the digit; in front of it, Backspace would find nothing to delete in
    // this field.
    row->fields[1]->MoveTextEnd(false);
    world_.Step();
    PressBackspace();
    EXPECT_EQ(Texts(*row), (std::vector<std::string>{"1", "", "", ""}));
    EXPECT_EQ(row->focusedIndex(), 1);

    // In field 0 Backspace does only the field's own editing.
    row->Focus(0);
    row->fields[0]->MoveTextEnd(false);
    world_.Step();
    PressBackspace();
    PressBackspace();
    EXPECT_EQ(Texts(*row), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(row->focusedIndex(), 0);
}

TEST_F(CodeEntryTest, ParseIntTakesDigitsOnly) {
    // Blanks around the number are skipped, including the em space and the no-break space, but a
    // blank between digits, a sign or an empty text gives 0. So does a value too large for int,
    // while 2147483647 is just accepted. A result of 0 therefore does not tell a failure from a
    // real zero. The literal before "42" is split because a hex escape would otherwise swallow the
    // digits after it.
    const std::vector<std::pair<std::string, int>> cases{
        {" \xDB\xB1\xDB\xB2 ", 12},
        {"\xDB\xB1 \xDB\xB2", 0},
        {"-1", 0},
        {"", 0},
        {"12345678901", 0},
        {"\xE2\x80\x83"
         "42\xC2\xA0",
         42},
        {"\xD9\xA0\xD9\xA9", 9},
        {"2147483647", 2147483647},
        {"+5", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(DigitText::ParseInt(text), value) << text;
}

TEST_F(CodeEntryTest, TheResendCountdownRunsOnUnscaledTime) {
    AccountScreens screens;
    screens.verification->Show();
    world_.Step();
    screens.verification->StartCooldown(30);
    std::vector<std::string> shown;
    for (int second = 0; second <= 31; ++second) {
        world_.Step();
        const std::string text = AccountScreens::TextOf(screens.verification->countdownText);
        // Only changes are kept, so the list reads 30, 29 and so on down to 1 and then the empty
        // text.
        if (shown.empty() || shown.back() != text)
            shown.push_back(text);
        if (second < 30) {
            EXPECT_FALSE(screens.verification->resendButton->interactable()) << second;
        }
        world_.StepSeconds(1.0);
    }
    // A pass takes one frame more than a second, so the count allows for one number being skipped
    // among the 31 texts.
    ASSERT_GE(shown.size(), 30u);
    EXPECT_EQ(shown.front(), "30");
    EXPECT_EQ(shown[shown.size() - 2], "1");
    EXPECT_EQ(shown.back(), "");
    EXPECT_TRUE(screens.verification->resendButton->interactable());

    screens.verification->StartCooldown(30);
    world_.Step();
    // A cooldown of 0 ends the one still running: the button is back and the text empty after a
    // frame, not after 30 seconds.
    screens.verification->StartCooldown(0);
    world_.Step();
    EXPECT_TRUE(screens.verification->resendButton->interactable());
    EXPECT_EQ(AccountScreens::TextOf(screens.verification->countdownText), "");
}

TEST_F(CodeEntryTest, ACompletedCodeSubmitsWhenSubmitIsInteractable) {
    AccountScreens screens;
    std::vector<std::string> submitted;
    const auto subscription = screens.verification->CodeSubmitted.Subscribe(
        [&](const std::string& code) { submitted.push_back(code); });
    screens.verification->Show();
    world_.Step(2);
    // Six digits fill the row, and the code is submitted without a press on the submit button.
    for (const char* digit : {"1", "2", "3", "4", "5", "6"})
        test::TypeText(world_, digit);
    EXPECT_EQ(submitted, (std::vector<std::string>{"123456"}));

    screens.verification->ClearCode();
    screens.verification->submitButton->SetInteractable(false);
    // After clearing, the focus needs time to return to the first field; the paste starts at the
    // focused field and would otherwise not fill the whole row.
    world_.Step(2);
    test::PasteIntoFocused(world_, "654321");
    EXPECT_EQ(submitted.size(), 1u) << "a submit button that is not interactable is not pressed";
}

}  // namespace
}  // namespace brenloch
