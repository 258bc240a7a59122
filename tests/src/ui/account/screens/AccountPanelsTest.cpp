/*
 * Exercises the account panels through their public fields, events and simulated presses: scaling
 * in and out, paging, user rows, registration, tab selection, login and yes/no questions. The
 * typical test builds AccountScreens, subscribes to a panel's event, fills the inputs, presses a
 * button and compares what the event delivered. Tweens and deferred work advance through the
 * world's Step and StepSeconds, so their results are read after stepping.
 */
#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/text/TextMeshProUGUI.h"
#include "src/ui/account/panels/MessagePanel.h"
#include "src/ui/account/screens/ConfirmPanel.h"
#include "tests/src/ui/account/AccountScreens.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using test::AccountScreens;

class AccountPanelsTest : public ::testing::Test {
protected:
    test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
};

// Builds a panel whose rest scale is 2 rather than 1, so a test can tell a return to the panel's
// own scale from a reset to 1. The message text and scale are set while the object is inactive, so
// both are in place when it first becomes active.
engine::Ref<MessagePanel> MakeMessagePanel(bool visible) {
    auto object = engine::GameObject::Create("Panel");
    object->SetActive(false);
    auto panel = object->AddComponent<MessagePanel>();
    panel->messageText = engine::GameObject::Create("Message")->AddComponent<engine::TextMeshProUGUI>();
    object->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    // Activated even when the panel shall start hidden, so that its first activation happens with
    // the scale already at 2; the hidden case is switched off again right after.
    object->SetActive(true);
    if (!visible)
        object->SetActive(false);
    panel->SetVisible(visible);
    return panel;
}

// A list of show and hide calls with the state expected after the last one. The scale is compared
// on x only, against a rest scale of 2.0; messageKept tells whether the text survived, which it
// does unless a hide ran to its end.
struct ScaleCase {
    const char* name;
    bool startVisible;
    std::vector<std::pair<char, double>> steps;  // 's' show, 'h' hide, then run that many seconds
    bool active;
    bool visible;
    float scale;
    bool messageKept;
};

TEST_F(AccountPanelsTest, ScalePanelsShowHideAndInterruptEachOther) {
    // The first row expects 1.6 because a show starts at 0.8 of the rest scale: 0.8 * 2.0. In the
    // interrupted hide, 0.05 s of hiding is followed by a show of 0.3 s and a second show that
    // runs 1.0 s longer, so a leftover completion of the hide would have had time to deactivate
    // the panel and empty the message.
    const std::vector<ScaleCase> cases{
        {"show scales up to the rest scale", false, {{'s', 0.0}}, true, true, 1.6f, true},
        {"show ends at the rest scale", false, {{'s', 0.3}}, true, true, 2.0f, true},
        {"show on a visible panel changes nothing", true, {{'s', 0.0}}, true, true, 2.0f, true},
        {"hide ends inactive at the rest scale, message emptied",
         true,
         {{'h', 0.3}},
         false,
         false,
         2.0f,
         false},
        {"hide on a hidden panel does nothing", false, {{'h', 0.3}}, false, false, 2.0f, true},
        {"shown again before the hide completes",
         true,
         {{'h', 0.05}, {'s', 0.3}, {'s', 1.0}},
         true,
         true,
         2.0f,
         true},
        {"hidden during the show", false, {{'s', 0.1}, {'h', 0.3}}, false, false, 2.0f, false},
    };
    engine::Time::SetTimeScale(0.0f);  // the tweens run on unscaled time
    for (const ScaleCase& row : cases) {
        SCOPED_TRACE(row.name);
        auto panel = MakeMessagePanel(row.startVisible);
        panel->SetMessage("kept");
        for (const auto& [action, seconds] : row.steps) {
            if (action == 's')
                panel->Show();
            else
                panel->Hide();
            // A step of 0 seconds runs no frame, which keeps the starting scale of a show
            // observable before the tween moves it.
            if (seconds > 0)
                world_.StepSeconds(seconds);
        }
        EXPECT_EQ(panel->gameObject().activeSelf(), row.active);
        EXPECT_EQ(panel->visible(), row.visible);
        EXPECT_NEAR(panel->transform().localScale().x, row.scale, 1e-4f);
        EXPECT_EQ(panel->message() == "kept", row.messageKept);
    }
    // The time scale is global, so leaving it at 0 would freeze scaled time for the tests that
    // follow.
    engine::Time::SetTimeScale(1.0f);
}

// The first and last numbers of a Pagination make up the label: {2, 10, 45, 5} reads "2 / 5". An
// absent pagination counts as page 1 of 1, with both buttons off.
struct PagingCase {
    const char* name;
    std::optional<Pagination> pagination;
    bool previous;
    bool next;
    std::string label;
};

TEST_F(AccountPanelsTest, PagingButtonsFollowThePagination) {
    AccountScreens screens;
    const std::vector<PagingCase> cases{
        {"absent", std::nullopt, false, false, "1 / 1"},
        {"1 of 1", Pagination{1, 10, 3, 1}, false, false, "1 / 1"},
        {"2 of 5", Pagination{2, 10, 45, 5}, true, true, "2 / 5"},
        {"5 of 5", Pagination{5, 10, 45, 5}, true, false, "5 / 5"},
    };
    for (const PagingCase& row : cases) {
        SCOPED_TRACE(row.name);
        screens.userList->UpdatePaging(row.pagination);
        // A button without a page to go to is both not interactable and hidden, so each flag is
        // checked by itself.
        EXPECT_EQ(screens.userList->previousPageButton->interactable(), row.previous);
        EXPECT_EQ(screens.userList->previousPageButton->gameObject().activeSelf(), row.previous);
        EXPECT_EQ(screens.userList->nextPageButton->interactable(), row.next);
        EXPECT_EQ(screens.userList->nextPageButton->gameObject().activeSelf(), row.next);
        EXPECT_EQ(AccountScreens::TextOf(screens.userList->pageLabelText), row.label);
    }
    std::vector<int> requested;
    const auto subscription =
        screens.userList->PageRequested.Subscribe([&](int page) { requested.push_back(page); });
    screens.userList->Show();
    screens.userList->UpdatePaging(Pagination{2, 10, 45, 5});
    // The list only reports the wanted page and does not turn to it. After the request for page 1
    // it still stands on page 2, so the next button asks for 3, not 2.
    AccountScreens::Press(screens.userList->previousPageButton);
    AccountScreens::Press(screens.userList->nextPageButton);
    EXPECT_EQ(requested, (std::vector<int>{1, 3}));
}

// A user and the three texts its row shall show. The initial is a string because one letter may
// take several UTF-8 bytes.
struct RowCase {
    const char* name;
    UserRecord user;
    std::string shownName;
    std::string initial;
    std::string secondLine;
};

TEST_F(AccountPanelsTest, RowsShowTheirUsersAndReportTheChoice) {
    AccountScreens screens;
    // In the last row the leading space is dropped and the initial is the whole two-byte letter;
    // cutting after one byte would leave invalid UTF-8. The extra text follows the id behind a
    // middle dot, and without an extra text the id stands alone.
    const std::vector<RowCase> cases{
        {"both name parts", {"u-1", "Ada", "Lovelace", true, ""}, "Ada Lovelace", "A", "u-1"},
        {"empty name parts", {"u-2", "", "", true, ""}, "", "", "u-2"},
        {"an extra text",
         {"u-3", " \xC3\x89mile", "", false, "class 4"},
         "\xC3\x89mile",
         "\xC3\x89",
         "u-3 \xC2\xB7 class 4"},
    };
    UserPage page;
    // The user list is optional and needs a value before rows are pushed through it, as
    // dereferencing an empty optional is undefined.
    page.users = std::vector<UserRecord>{};
    for (const RowCase& row : cases)
        page.users->push_back(row.user);
    page.title = "Players";
    screens.userList->Show();
    screens.userList->Populate(page);
    world_.Step();
    const auto rows = screens.userList->content->gameObject().GetComponentsInChildren<UserRowView>(true);
    ASSERT_EQ(rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(AccountScreens::TextOf(rows[i]->nameText), cases[i].shownName);
        EXPECT_EQ(AccountScreens::TextOf(rows[i]->initialText), cases[i].initial);
        EXPECT_EQ(AccountScreens::TextOf(rows[i]->secondLineText), cases[i].secondLine);
        EXPECT_EQ(rows[i]->selectButton->interactable(), cases[i].user.selectable);
    }
    EXPECT_EQ(AccountScreens::TextOf(screens.userList->titleText), "Players");
    EXPECT_FALSE(screens.userList->addButton->gameObject().activeSelf());
    std::vector<std::string> chosen;
    const auto subscription =
        screens.userList->UserChosen.Subscribe([&](const std::string& id) { chosen.push_back(id); });
    AccountScreens::Press(rows[0]->selectButton);
    EXPECT_EQ(chosen, (std::vector<std::string>{"u-1"}));

    // A page without a user list removes the rows of the page before. The children are counted
    // after a frame, so the removal need not be immediate.
    screens.userList->Populate(UserPage{});
    world_.Step();
    EXPECT_EQ(screens.userList->content->childCount(), 0);
}

TEST_F(AccountPanelsTest, RegistrationNeedsAnOfferedOptionAndTrimsItsTexts) {
    AccountScreens screens;
    std::vector<RegisterRequest> sent;
    const auto subscription = screens.registration->Submitted.Subscribe(
        [&](const RegisterRequest& request) { sent.push_back(request); });
    screens.registration->Show();

    screens.registration->SetOptions({}, false);
    AccountScreens::Press(screens.registration->submitButton);
    EXPECT_TRUE(sent.empty()) << "no options";

    // Five options are more than the selector shows: the visible count stops at 3, and the first
    // entry is selected to begin with.
    const std::vector<OptionItem> five{{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}};
    screens.registration->SetOptions(five, true);
    TabSelector& selector = *screens.registration->optionSelector;
    EXPECT_EQ(selector.visibleCount(), 3);
    EXPECT_EQ(selector.selectedIndex(), 0);
    EXPECT_TRUE(screens.registration->modeObject->activeSelf());
    // Five options have the indices 0 to 4, so 5 is the first one that names no option, and the
    // press must submit nothing.
    selector.SetSelectedIndex(5);
    AccountScreens::Press(screens.registration->submitButton);
    EXPECT_TRUE(sent.empty()) << "a selection outside the options";

    AccountScreens::Press(selector.entries[1].button);
    AccountScreens::Type(screens.registration->firstInput, "  Ada ");
    // The bytes are the Extended Arabic-Indic digits one and two between spaces, which the request
    // carries as the number 12.
    AccountScreens::Type(screens.registration->numberInput, " \xDB\xB1\xDB\xB2 ");
    AccountScreens::Press(screens.registration->submitButton);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].option, "b");
    EXPECT_EQ(sent[0].firstText, "Ada");
    EXPECT_EQ(sent[0].number, 12);

    // Taken out before the selector is destroyed, because the reference `selector` must not be
    // read after that. The button belongs to another object and lives on, which is why a listener
    // left on it would matter.
    const engine::Ref<engine::Button> first = selector.entries[0].button;
    ASSERT_EQ(first->onClick().listenerCount(), 1u);
    engine::Object::DestroyImmediate(&selector);
    EXPECT_EQ(first->onClick().listenerCount(), 0u) << "a destroyed selector leaves no click behind";
}

TEST_F(AccountPanelsTest, ATabSelectorMarksOneEntryOrNone) {
    AccountScreens screens;
    TabSelector& selector = *screens.registration->optionSelector;
    selector.Select(2);
    EXPECT_TRUE(selector.entries[2].indicator->activeSelf());
    EXPECT_EQ(selector.entries[2].graphic->color(), selector.selectedColor);
    EXPECT_EQ(selector.entries[0].graphic->color(), selector.normalColor);
    // An index of -1 means no selection, so each entry loses its indicator and returns to the
    // normal colour.
    selector.Select(-1);
    for (const TabEntry& entry : selector.entries) {
        EXPECT_FALSE(entry.indicator->activeSelf());
        EXPECT_EQ(entry.graphic->color(), selector.normalColor);
    }
    // With no visible entry there is nothing to select, and the index falls back to -1.
    selector.SetVisibleCount(0);
    EXPECT_EQ(selector.selectedIndex(), -1);
}

TEST_F(AccountPanelsTest, ARowBoundAgainReportsOnlyItsNewUser) {
    auto row = engine::GameObject::Create("Row")->AddComponent<UserRowView>();
    row->selectButton = engine::GameObject::Create("Select")->AddComponent<engine::Button>();
    std::vector<std::string> chosen;
    const auto remember = [&chosen](const UserRecord& user) { chosen.push_back(user.userId); };
    row->Bind({"u-1", "Ada", "", true, ""}, remember);
    // Binding again has to replace the first click listener. If both stayed, one press would
    // report a user twice or report "u-1" as well.
    row->Bind({"u-2", "Bo", "", true, ""}, remember);
    AccountScreens::Press(row->selectButton);
    EXPECT_EQ(chosen, (std::vector<std::string>{"u-2"}));
}

TEST_F(AccountPanelsTest, TheLoginSendsThePasswordAsTypedAndForgetsItOnceHidden) {
    AccountScreens screens;
    std::vector<std::pair<std::string, std::string>> sent;
    const auto subscription = screens.login->Submitted.Subscribe(
        [&](const std::string& name, const std::string& password) { sent.emplace_back(name, password); });
    screens.login->Show();
    // The name is trimmed when it is sent, but spaces in a password may be part of it and stay.
    // The mask has 11 characters for " pass word ", spaces included.
    AccountScreens::Type(screens.login->userNameInput, "  ada  ");
    AccountScreens::Type(screens.login->passwordInput, " pass word ");
    AccountScreens::Press(screens.login->submitButton);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::pair<std::string, std::string>{"ada", " pass word "}));
    EXPECT_EQ(screens.login->passwordInput->textComponent()->text(), "***********") << "masked";

    screens.login->SetHintVisible(true);
    screens.login->SetMessage("refused");
    screens.login->Hide();
    // The hide needs time to run to its end before the cleared state is checked. The password,
    // hint and message are gone then, while the name field keeps its text as typed, since trimming
    // touched only the value sent.
    world_.StepSeconds(0.3);
    EXPECT_EQ(screens.login->passwordInput->text(), "");
    EXPECT_FALSE(screens.login->hintObject->activeSelf());
    EXPECT_EQ(screens.login->message(), "");
    EXPECT_EQ(screens.login->userNameInput->text(), "  ada  ");
}

TEST_F(AccountPanelsTest, ASecondQuestionAnswersThePendingOneWithNo) {
    AccountScreens screens;
    // The panel holds one pending question at a time. Asking the second one completes the first
    // with false, so whoever awaits it does not hang.
    engine::Task<bool> first = screens.confirm->Ask("First?");
    engine::Task<bool> second = screens.confirm->Ask("Second?");
    world_.Step();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.Result());
    EXPECT_EQ(AccountScreens::TextOf(screens.confirm->questionText), "Second?");
    AccountScreens::Press(screens.confirm->yesButton);
    // The yes press has already settled the answer, so this no press must not change the result or
    // complete the task again.
    AccountScreens::Press(screens.confirm->noButton);
    world_.Step();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(second.Result()) << "answered once";
    EXPECT_FALSE(screens.confirm->visible());
}

}  // namespace
}  // namespace brenloch
