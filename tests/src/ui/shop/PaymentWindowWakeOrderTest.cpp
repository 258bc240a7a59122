/*
 * Loads one scene from text in two object orders and checks that the payment window shows the
 * right balance and a usable pay button in both. The scene is joined from fragments for the
 * canvas, the window with its manager, and the bank with the task manager, so a parameter differs
 * only in the order of its parts. Each case loads its scene, steps the world until everything has
 * started, opens the window through the task manager and reads the labels.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Button.h"
#include "src/gameplay/tasks/LevelTaskManager.h"
#include "src/ui/shop/ActionButton.h"
#include "src/ui/shop/PaymentWindow.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

// Has C linkage and is defined elsewhere. The fixture calls it before a scene is loaded, since the
// scene text names components such as PaymentWindow by type.
extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

// The payment window as the bundled windows are authored (active, see-through until opened), a bank
// holding 3 coins and a task manager pricing its task at 3, each an object of its own.
const char* const kCanvas = R"({"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]})";
// References go by object id, so ids must stay unique across the fragments: 1 is the canvas, 2 to
// 9 are here and 10 to 12 are the collaborators. The window's parent is object 1, so this fragment
// needs the canvas fragment with it. All five hud slots point to the same object 8.
const char* const kWindow = R"(
    {"id": 2, "name": "Payment", "parent": 1,
     "components": [{"type": "CanvasGroup", "fields": {"alpha": 0}},
                    {"type": "PaymentWindow", "fields": {"mainView": {"object": 3},
                                                         "balanceLabel": {"object": 4, "component": "Text"},
                                                         "payButton": {"object": 5, "component": "ActionButton"}}}]},
    {"id": 3, "name": "Main", "parent": 2},
    {"id": 4, "name": "Balance", "parent": 3, "components": [{"type": "Text"}]},
    {"id": 5, "name": "Pay", "parent": 3,
     "components": [{"type": "Button"},
                    {"type": "ActionButton", "fields": {"button": {"object": 5, "component": "Button"},
                                                        "onObject": {"object": 6}, "offObject": {"object": 7}}}]},
    {"id": 6, "name": "Pay on", "parent": 5},
    {"id": 7, "name": "Pay off", "parent": 5},
    {"id": 8, "name": "Hud"},
    {"id": 9, "name": "Windows",
     "components": [{"type": "WindowManager",
                     "fields": {"windows": [{"object": 2, "component": "PaymentWindow"}],
                                "hudObjects": [{"object": 8}, {"object": 8}, {"object": 8}, {"object": 8},
                                               {"object": 8}]}}]})";
// The 3 coins held equal the price of 3, the smallest amount that can pay. A balance read before
// the bank has started would show up as a wrong label or a disabled button.
const char* const kCollaborators = R"(
    {"id": 10, "name": "Bank",
     "components": [{"type": "ResourceBank", "fields": {"entries": [{"id": "coins", "startingAmount": 3}]}}]},
    {"id": 11, "name": "Zone", "components": [{"type": "TaskZone"}]},
    {"id": 12, "name": "Tasks",
     "components": [{"type": "LevelTaskManager",
                     "fields": {"price": 3, "zones": [{"object": 11, "component": "TaskZone"}]}}]})";

// Puts a comma before every part but the first, so fragments must not begin or end with one. Parts
// A and B become an objects array holding A,B.
std::string SceneOf(const std::vector<const char*>& parts) {
    std::string objects;
    for (const char* part : parts)
        objects += (objects.empty() ? "" : ",") + std::string(part);
    return R"({"objects": [)" + objects + "]}";
}

struct WakeOrder {
    const char* name;
    std::string scene;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so
// messages carry the short name and not the whole scene text.
void PrintTo(const WakeOrder& order, std::ostream* out) {
    *out << order.name;
}

class PaymentWindowWakeOrderTest : public testing::TestWithParam<WakeOrder> {
protected:
    PaymentWindowWakeOrderTest() {
        // The temporary folder is a member and so exists before this body runs; it replaces the
        // content folder before any scene is loaded.
        engine::ContentFolder::Use(content.path());
        BrenlochRegisterTypes();
    }

    // The window is created by the scene loader, which leaves the test no handle, so it is looked
    // up by name each time. A scene must be loaded first, as the result is dereferenced unchecked.
    static PaymentWindow& Window() {
        return *engine::GameObject::Find("Payment")->GetComponent<PaymentWindow>();
    }
    static std::string Balance() { return Window().balanceLabel->text(); }
    // All three signs have to agree: the on object shown, the off object hidden and the button
    // interactable.
    static bool PayShownUsable() {
        const ActionButton& pay = *Window().payButton;
        return pay.onObject->activeSelf() && !pay.offObject->activeSelf() && pay.button->interactable();
    }

    test::EngineWorld world;
    test::TempFolder content;
    test::SaveStoreSandbox sandbox;
};

TEST_P(PaymentWindowWakeOrderTest, OpenedItShowsTheCoinsHeldAndThatThePriceCanBePaid) {
    engine::SceneFileReader::LoadText(GetParam().scene, "Payment.scene.json");
    // Wake and start code of all objects has run by the end of these steps, whichever came first
    // in the file.
    world.Step(2);

    // Opens through the task manager's own method, so neither key input nor a zone entry is
    // needed.
    engine::GameObject::Find("Tasks")->GetComponent<LevelTaskManager>()->OpenTaskWindow();
    world.Step();

    EXPECT_EQ(Balance(), "3");
    EXPECT_TRUE(PayShownUsable()) << "3 coins pay for a price of 3";
    // A component that came up before its collaborator must also manage that without logging an
    // error.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

// In both orders the canvas comes before the window it is parent to; what moves is the bank and
// the tasks. The last argument turns the names into test name suffixes, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Hierarchy, PaymentWindowWakeOrderTest,
    testing::Values(WakeOrder{"WindowBeforeTheBankAndTheTasks", SceneOf({kCanvas, kWindow, kCollaborators})},
                    WakeOrder{"WindowAfterTheBankAndTheTasks", SceneOf({kCollaborators, kCanvas, kWindow})}),
    [](const testing::TestParamInfo<WakeOrder>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brenloch
