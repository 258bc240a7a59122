/*
 * Covers how the window manager finds windows by key and passes open and close calls to them, and
 * the HUD parts it looks after: the HUD objects, the progress slider with its hint, the hold
 * widget and the quick window's input action. Windows are handed over before the manager wakes,
 * because registration happens then. Lookups that fail give null or a logged error, not an
 * exception. The last test joins the manager to the mode controller, whose events turn the input
 * action on and off.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/devices/ControlPath.h"
#include "src/foundation/windows/DialogPopup.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/foundation/windows/WindowManager.h"
#include "tests/src/foundation/windows/WindowScene.h"

namespace {

using brenloch::UiWindow;
using brenloch::WindowManager;
using brenloch::test::window_scene::MakeComponent;
using brenloch::test::window_scene::MakeWindow;

// Uses one name for both the object and the window's key, set before the window wakes.
engine::Ref<UiWindow> NamedWindow(const std::string& name) {
    return MakeWindow<UiWindow>(name, [&](UiWindow& w) { w.windowName = name; });
}

class WindowManagerTest : public ::testing::Test {
protected:
    // Fills the window list and the HUD objects before the manager wakes. The extra configuration
    // runs last, so it can replace what was set here.
    engine::Ref<WindowManager> MakeManager(std::vector<engine::Ref<UiWindow>> windows,
                                           const std::function<void(WindowManager&)>& configure = {}) {
        return MakeComponent<WindowManager>("Windows", [&](WindowManager& m) {
            m.windows = std::move(windows);
            for (auto& hud : m.hudObjects)
                hud = engine::GameObject::Create("Hud");
            if (configure)
                configure(m);
        });
    }

    brenloch::test::EngineWorld world;
};

TEST_F(WindowManagerTest, RegistersWindowsByNameOrClass) {
    auto settings = NamedWindow("Settings");
    // Given no window name, so it is registered under its class name, DialogPopup.
    auto dialog = MakeWindow<brenloch::DialogPopup>("Dialog");
    auto manager = MakeManager({settings, dialog});

    EXPECT_EQ(WindowManager::Instance(), manager);
    EXPECT_EQ(manager->GetWindow("Settings"), settings.get());
    EXPECT_EQ(manager->GetWindow("DialogPopup"), dialog.get());
    EXPECT_EQ(manager->GetWindow("Missing"), nullptr);
}

TEST_F(WindowManagerTest, RepeatedKeysAndEmptyEntriesAreErrors) {
    auto first = MakeWindow<UiWindow>("First");
    auto second = MakeWindow<UiWindow>("Second");
    // Neither window has a name, so both ask for the key UiWindow: the first keeps it and the
    // second is reported. The null entry is reported too and doesn't stop the others.
    auto manager = MakeManager({first, second, nullptr});

    EXPECT_EQ(manager->GetWindow("UiWindow"), first.get());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "already has a window named 'UiWindow'"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "empty entry"));
}

TEST_F(WindowManagerTest, OpensAndClosesByNameAndByClass) {
    auto settings = NamedWindow("Settings");
    auto dialog = MakeWindow<brenloch::DialogPopup>("Dialog");
    auto manager = MakeManager({settings, dialog});

    manager->Open("Settings");
    manager->OpenTyped<brenloch::DialogPopup>();
    EXPECT_TRUE(settings->isOpen);
    EXPECT_TRUE(dialog->isOpen);
    manager->Close("Settings");
    manager->CloseTyped<brenloch::DialogPopup>();
    EXPECT_FALSE(settings->isOpen);
    EXPECT_FALSE(dialog->isOpen);
}

TEST_F(WindowManagerTest, UnregisteredNameIsLoggedNotThrown) {
    auto manager = MakeManager({});
    manager->Open("Nowhere");
    manager->Close("Nowhere");
    // One error for the open and one for the close.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 2u);
}

TEST_F(WindowManagerTest, StartShowsOnlyTheFirstHudObject) {
    auto manager = MakeManager({});
    // The HUD objects are switched at start, so a frame has to pass first.
    world.Step();
    for (std::size_t i = 0; i < manager->hudObjects.size(); ++i)
        EXPECT_EQ(manager->hudObjects[i]->activeSelf(), i == 0) << i;
}

TEST_F(WindowManagerTest, SetProgressIgnoresSmallStepsButAlwaysChecksTheHint) {
    auto slider = engine::GameObject::Create("Progress")->AddComponent<engine::Slider>();
    auto hint = engine::GameObject::Create("Hint");
    auto manager = MakeManager({}, [&](WindowManager& m) {
        m.progressSlider = slider;
        m.progressHint = hint;
    });
    // Steps are measured against the value shown: 0.505 is 0.005 away from 0.5 and is dropped,
    // while 0.52 is 0.02 away and is taken. The hint is on at zero and off at the other values.
    const struct {
        float value;
        float slider;
        bool hint;
    } steps[] = {{0.0f, 0.0f, true},    {0.5f, 0.5f, false}, {0.505f, 0.5f, false}, {0.52f, 0.52f, false},
                 {0.52f, 0.52f, false}, {0.0f, 0.0f, true},  {0.3f, 0.3f, false}};
    for (const auto& step : steps) {
        manager->SetProgress(step.value);
        EXPECT_FLOAT_EQ(slider->value(), step.slider) << step.value;
        EXPECT_EQ(hint->activeSelf(), step.hint) << step.value;
    }
}

TEST_F(WindowManagerTest, HoldProgressIsHiddenAtWakeAndWhenTheCurtainOpens) {
    auto hold = MakeComponent<brenloch::HoldProgressWidget>("Hold");
    auto curtain = NamedWindow(std::string(WindowManager::kCurtainWindowName));
    auto manager = MakeManager({curtain}, [&](WindowManager& m) { m.holdProgress = hold; });
    EXPECT_FALSE(hold->gameObject().activeSelf());

    manager->BeginHoldProgress();
    world.StepSeconds(1.2);
    EXPECT_TRUE(hold->gameObject().activeSelf());

    manager->BeginHoldProgress();
    world.StepSeconds(0.5);
    // Half a second into a second hold, the curtain cancels it. The extra second makes 1.5 in all,
    // past the 1.2 by which the first hold had appeared, so a reveal left running would be caught.
    manager->Open(WindowManager::kCurtainWindowName);
    world.StepSeconds(1.0);
    EXPECT_FALSE(hold->gameObject().activeSelf());
}

TEST_F(WindowManagerTest, OpenActionOpensTheQuickWindowOnlyInPlayMode) {
    auto quick = NamedWindow(std::string(WindowManager::kQuickWindowName));
    auto play = NamedWindow(std::string(brenloch::UiModeController::kPlayWindowName));
    auto modes = MakeComponent<brenloch::UiModeController>("Modes");
    // The test keeps its own share of the action, so it can still be read after the manager is
    // destroyed.
    auto action = std::make_shared<engine::InputAction>(
        "Quick", engine::InputActionType::Button,
        std::vector{engine::InputBinding::Control(*engine::ControlPath::Parse("<Keyboard>/tab"))});
    auto manager = MakeManager({quick, play},
                               [&](WindowManager& m) { m.openAction = engine::InputActionProperty(action); });
    world.Step();
    // Press and release are queued together and handled in one frame, so the next press again
    // starts from a released key.
    auto pressTab = [&] {
        engine::InputSystem::QueueEvent(engine::InputEvent::KeyDown(engine::Key::Tab));
        engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(engine::Key::Tab));
        world.Step();
    };

    pressTab();
    EXPECT_TRUE(quick->isOpen);
    // Closed by hand so that the next check depends on the next key press alone.
    quick->Close();
    modes->EnterUiMode();
    EXPECT_FALSE(action->enabled());
    pressTab();
    EXPECT_FALSE(quick->isOpen);
    modes->ExitUiMode();
    EXPECT_TRUE(action->enabled());
    pressTab();
    EXPECT_TRUE(quick->isOpen);

    // A destroyed manager must no longer react to mode changes: entering UI mode disabled the
    // action before and now leaves it enabled.
    engine::Object::DestroyImmediate(&manager->gameObject());
    modes->EnterUiMode();
    EXPECT_TRUE(action->enabled());
}

}  // namespace
