/*
 * Checks how a dialog reacts to its two buttons and to Close, depending on whether the request
 * shown is mandatory. The fixture builds the window with its text and buttons and counts the
 * answers; Show then fills in a request.
 */
#include <gtest/gtest.h>

#include "src/foundation/version/VersionRecord.h"
#include "src/foundation/windows/DialogPopup.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/CallbackOwner.h"

namespace {

using brenloch::DialogPopup;

class DialogPopupTest : public ::testing::Test {
protected:
    DialogPopupTest() {
        dialog = brenloch::test::window_scene::MakeWindow<DialogPopup>("Dialog", [](DialogPopup& d) {
            d.messageText = engine::GameObject::Create("Message")->AddComponent<engine::Text>();
            d.confirmButton = engine::GameObject::Create("Confirm")->AddComponent<engine::Button>();
            d.dismissButton = engine::GameObject::Create("Dismiss")->AddComponent<engine::Button>();
        });
        dialog->Answered().Add(brenloch::test::CallbackOwner(), [this] { ++answers; });
    }

    void Show(bool mandatory) {
        brenloch::VersionRecord request;
        request.version = "2.1.0";
        request.mandatory = mandatory;
        dialog->Show(request);
    }

    brenloch::test::EngineWorld world;
    engine::Ref<DialogPopup> dialog;
    int answers = 0;
};

TEST_F(DialogPopupTest, MandatoryRequestShowsOneButtonAndCannotBeClosed) {
    Show(true);
    EXPECT_EQ(dialog->messageText->text(), "2.1.0");
    EXPECT_FALSE(dialog->dismissButton->gameObject().activeSelf());

    // Close has no effect on a mandatory request. The second that follows would also expose a
    // close that is merely delayed.
    dialog->Close();
    world.StepSeconds(1.0);
    EXPECT_TRUE(dialog->isOpen);
    EXPECT_TRUE(dialog->gameObject().activeSelf());
}

TEST_F(DialogPopupTest, OptionalRequestIsDismissedAtOnce) {
    Show(false);
    EXPECT_TRUE(dialog->dismissButton->gameObject().activeSelf());

    dialog->dismissButton->onClick().Invoke();
    // No frame is stepped after the click, so closing has to take effect within the call.
    EXPECT_FALSE(dialog->isOpen);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
}

TEST_F(DialogPopupTest, ConfirmAnswersAndLeavesTheDialogOpen) {
    Show(false);
    dialog->confirmButton->onClick().Invoke();
    // Confirming only raises the event; closing is left to others, even for an optional request.
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(dialog->isOpen);
}

TEST_F(DialogPopupTest, ClosingAClosedDialogDoesNothing) {
    int closed = 0;
    const auto subscription = dialog->onClosed.Subscribe([&] { ++closed; });
    // The dialog was never shown, so Close must return early: no closed event, and the object
    // stays active.
    dialog->Close();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(dialog->gameObject().activeSelf());
}

}  // namespace
