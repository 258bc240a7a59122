/*
 * Tests how panels are opened and closed by key and what that does to the player: input is taken,
 * the camera rig is paused and the UI mode controller reports a panel. MakePanel builds a complete
 * panel for a key, the tests open and close it through the registry, and ExpectPlayerHeld reads
 * the three effects together. Time matters throughout, since the rig pause, the hold and the next
 * panel each come with a delay that the steps land just before or just after. Panels seen once are
 * recorded in the save, so tests that repeat a round use new keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/ui/canvas/Image.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/player/camera/CameraRig.h"
#include "src/ui/panels/HoldClosePanel.h"
#include "src/ui/panels/PanelRegistry.h"
#include "src/ui/panels/PanelTrigger.h"
#include "src/ui/windows/PlayerControl.h"
#include "tests/src/ui/windows/WindowsFixture.h"
#include "tests/support/TriggerScene.h"

namespace brenloch {
namespace {

using engine::InputEvent;
using engine::Key;
using test::window_scene::MakeComponent;
using test::window_scene::MakeWindow;

// A single button action on H, which MakePanel looks up as "Panels/Hold".
constexpr const char* kPanelHoldActionsJson = R"({"maps": [{"name": "Panels", "actions": [
    {"name": "Hold", "type": "Button", "bindings": ["<Keyboard>/h"]}]}]})";

// A player whose camera rig is a plain enabled behaviour (its object never wakes, so it needs no parts),
// a UI mode controller and the panel registry. Panels hold with H.
class PanelRegistryTest : public test::windows::WindowsFixture {
protected:
    PanelRegistryTest() {
        auto rigObject = engine::GameObject::Create("Rig");
        rigObject->SetActive(false);
        rig = rigObject->AddComponent<CameraRig>();
        body->cameraRig = rig;
        modes = MakeComponent<UiModeController>("Modes");
        registry = MakeComponent<PanelRegistry>("Panels");
    }

    // Builds a panel with its own window, one extra object that starts inactive and an empty hold
    // fill. Everything is set in the callback, before the component is handed back. Hold is on by
    // default and all panels use the same action, so H reaches each panel that is open.
    engine::Ref<HoldClosePanel> MakePanel(const std::string& key, const std::string& nextKey = "",
                                          bool once = true) {
        auto window = MakeWindow<UiWindow>(key + " window");
        return MakeComponent<HoldClosePanel>(key, [&](HoldClosePanel& panel) {
            panel.window = window;
            panel.objects = {engine::GameObject::Create(key + " extra")};
            panel.objects[0]->SetActive(false);
            panel.key = key;
            panel.once = once;
            panel.nextKey = nextKey;
            panel.holdEnabled = true;
            panel.holdAction =
                engine::InputActionProperty(engine::InputActionReference::Create(holdActions, "Panels/Hold"));
            panel.holdFill = engine::GameObject::Create(key + " fill")->AddComponent<engine::Image>();
            panel.holdFill->SetFillAmount(0.0f);
        });
    }

    // True only if the window and the extra object are both on. Its negation does not prove that
    // both are off, so tests of a close check the two separately.
    static bool Shown(const HoldClosePanel& panel) {
        return panel.window->isOpen && panel.objects[0]->activeSelf();
    }
    // Input taken, rig paused, panel reported: all three or none.
    void ExpectPlayerHeld(bool held) const {
        EXPECT_EQ(PlayerInputEnabled(), !held);
        EXPECT_EQ(rig->enabled(), !held);
        EXPECT_EQ(modes->IsPanelOpen(), held);
    }

    // Shared by all panels of a test, and kept here so that it lives as long as the fixture.
    std::shared_ptr<engine::InputActionAsset> holdActions =
        engine::InputActionAsset::Parse(kPanelHoldActionsJson, "panels");
    engine::Ref<CameraRig> rig;
    engine::Ref<UiModeController> modes;
    engine::Ref<PanelRegistry> registry;
};

TEST_F(PanelRegistryTest, OpeningTakesInputAtOnceAndPausesTheRigATenthLater) {
    auto panel = MakePanel("Intro");
    registry->Open("Intro");
    EXPECT_TRUE(Shown(*panel));
    EXPECT_FALSE(PlayerInputEnabled());
    // The steps bracket the delay of a tenth: at 0.08 s the rig still runs, and 0.04 s later, at
    // 0.12 s, it is paused and the panel is reported. Input was gone already at the open.
    world.StepSeconds(0.08);
    EXPECT_TRUE(rig->enabled());
    EXPECT_FALSE(modes->IsPanelOpen());
    world.StepSeconds(0.04);
    ExpectPlayerHeld(true);

    registry->Close("Intro");
    EXPECT_FALSE(panel->window->isOpen);
    EXPECT_FALSE(panel->objects[0]->activeSelf());
    ExpectPlayerHeld(false);
}

TEST_F(PanelRegistryTest, AQuickCloseCancelsThePendingRigPause) {
    MakePanel("Intro");
    registry->Open("Intro");
    // Closes at 0.04 s, before the pause is due, then waits well past the tenth. A pause left
    // pending would switch the rig off with no panel open to give it back.
    world.StepSeconds(0.04);
    registry->Close("Intro");
    world.StepSeconds(0.3);
    ExpectPlayerHeld(false);
    EXPECT_FALSE(registry->holdingPlayer());
}

TEST_F(PanelRegistryTest, TheRigStateIsTakenFromTheFirstOpenOnly) {
    // Runs with the rig on and off beforehand, because giving back must mean the earlier state and
    // not simply "on". The keys end in 1 or 0, so the second round gets panels of its own.
    for (const bool rigEnabledBefore : {true, false}) {
        SCOPED_TRACE(rigEnabledBefore);
        rig->SetEnabled(rigEnabledBefore);
        MakePanel("First" + std::to_string(rigEnabledBefore));
        MakePanel("Second" + std::to_string(rigEnabledBefore));
        registry->Open("First" + std::to_string(rigEnabledBefore));
        world.StepSeconds(0.2);
        EXPECT_FALSE(rig->enabled());
        // The rig is off now; the second panel must not remember that as the state to give back.
        registry->Open("Second" + std::to_string(rigEnabledBefore));
        world.StepSeconds(0.2);
        // Only the second panel is closed by the test, yet this returns the input and the rig
        // state from before the first open.
        registry->Close("Second" + std::to_string(rigEnabledBefore));
        EXPECT_EQ(rig->enabled(), rigEnabledBefore);
        EXPECT_TRUE(PlayerInputEnabled());
    }
}

TEST_F(PanelRegistryTest, APanelSeenOnceStaysClosedAndTheEntryIsStored) {
    struct Case {
        const char* key;
        bool once;
        bool opensAgain;
    };
    // Both panels are recorded as seen after the first close; the once flag only decides whether
    // that record blocks the next open.
    for (const auto& [key, once, opensAgain] : {Case{"OnlyOnce", true, false}, Case{"Always", false, true}}) {
        SCOPED_TRACE(key);
        auto panel = MakePanel(key, "", once);
        EXPECT_FALSE(panel->IsDone());
        registry->Open(key);
        registry->Close(key);
        EXPECT_TRUE(panel->IsDone());
        // The entry's name is the panel key followed by kSeenSuffix.
        const auto stored =
            SaveStore::FindProgressEntry(std::string(key) + std::string(HoldClosePanel::kSeenSuffix));
        ASSERT_TRUE(stored);
        EXPECT_TRUE(stored->done);

        registry->Open(key);
        EXPECT_EQ(Shown(*panel), opensAgain);
        // A refused open must not take the input either, or the player would be stuck without a
        // panel to close.
        EXPECT_EQ(PlayerInputEnabled(), !opensAgain);
        registry->Close(key);
    }
}

TEST_F(PanelRegistryTest, UnknownKeysAndClosedPanels) {
    auto panel = MakePanel("Intro");
    // Opening an unknown key does nothing and logs no error, while closing one logs a single error
    // that names the key.
    registry->Open("Missing");
    EXPECT_TRUE(PlayerInputEnabled());
    EXPECT_EQ(Errors(), 0u);

    registry->Close("Missing");
    EXPECT_EQ(Errors(), 1u);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Missing"));

    // Closing a panel that is not open gives nothing back and marks nothing seen.
    PlayerControl::SetInputEnabled(*body, false);
    registry->Close("Intro");
    EXPECT_FALSE(PlayerInputEnabled());
    EXPECT_FALSE(panel->IsDone());
}

TEST_F(PanelRegistryTest, TheFirstPanelOfAKeyStaysRegistered) {
    // Two panels claim the same key. The later one neither replaces the first nor opens along with
    // it.
    auto first = MakePanel("Intro");
    auto second = MakePanel("Intro");
    registry->Open("Intro");
    EXPECT_TRUE(Shown(*first));
    EXPECT_FALSE(second->window->isOpen);
}

TEST_F(PanelRegistryTest, HoldingTheActionClosesAfterTwoSecondsAndTheNextPanelFollows) {
    struct Case {
        const char* what;
        double holdSeconds;
        bool holdEnabled;
        bool closed;
    };
    // The holds lie around the limit of two seconds: 1.9 s is too short, 2.0 s is just enough, and
    // 2.5 s would be enough if hold were not switched off for that panel.
    const Case cases[] = {
        {"released at 1.9 s", 1.9, true, false},
        {"held 2.0 s", 2.0, true, true},
        {"hold switched off", 2.5, false, false},
    };
    int round = 0;
    for (const auto& [what, holdSeconds, holdEnabled, closed] : cases) {
        SCOPED_TRACE(what);
        // The counter goes up after the second name, so a round uses a matching pair such as
        // Panel0 and Next0. Fresh keys are needed because closed panels count as seen.
        const std::string key = "Panel" + std::to_string(round);
        const std::string nextKey = "Next" + std::to_string(round++);
        auto panel = MakePanel(key, nextKey);
        auto next = MakePanel(nextKey);
        panel->holdEnabled = holdEnabled;
        registry->Open(key);
        Frame({InputEvent::KeyDown(Key::H)});
        // The fill's tween completes on the frame that reaches two seconds.
        world.StepSeconds(holdSeconds - 0.01);
        EXPECT_EQ(panel->window->isOpen, !closed);
        // While the panel is open the fill must stay below full; for the closed case the value at
        // this moment is left unchecked.
        if (!closed) {
            EXPECT_LT(panel->holdFill->fillAmount(), 1.0f);
        }
        // Releasing the key empties the fill in all three cases, and it neither closes an open
        // panel nor reopens a closed one.
        Frame({InputEvent::KeyUp(Key::H)});
        EXPECT_EQ(panel->holdFill->fillAmount(), 0.0f);
        EXPECT_EQ(panel->window->isOpen, !closed);

        // The next panel does not follow at once: it is still closed after 0.15 s and open after
        // 0.25 s.
        world.StepSeconds(0.15);
        EXPECT_FALSE(next->window->isOpen);
        world.StepSeconds(0.1);
        EXPECT_EQ(next->window->isOpen, closed);
        // True in each case for a different reason: either the first panel is still open, or the
        // next one has taken over.
        EXPECT_FALSE(PlayerInputEnabled());
        // Every panel of the round closed again: all share the hold key.
        registry->Close(key);
        // The wait outlasts the delay of the next panel, so if this close brings one up, it is
        // open before it is closed in turn.
        world.StepSeconds(0.3);
        registry->Close(nextKey);
        EXPECT_TRUE(PlayerInputEnabled());
    }
}

TEST_F(PanelRegistryTest, EnablingAPanelSwapsItsTwoObjects) {
    auto shown = engine::GameObject::Create("Shown");
    shown->SetActive(false);
    auto hidden = engine::GameObject::Create("Hidden");
    // Only the key and the two objects are given, without a window. The swap is done by the time
    // the panel is handed back, with no call to Open.
    auto panel = MakeComponent<HoldClosePanel>("Sign", [&](HoldClosePanel& made) {
        made.key = "Sign";
        made.shownOnEnable = shown;
        made.hiddenOnEnable = hidden;
    });
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(registry->Find("Sign"), panel.get());
}

TEST_F(PanelRegistryTest, APanelWithoutWindowIsAnErrorNotACrash) {
    auto panel = MakeComponent<HoldClosePanel>("Bare", [](HoldClosePanel& made) { made.key = "Bare"; });
    registry->Open("Bare");
    // The open logs one error and leaves the input alone. The hold and the close that follow must
    // cope with the missing window without adding a second error, hence the same count at the end.
    EXPECT_EQ(Errors(), 1u);
    EXPECT_TRUE(PlayerInputEnabled());
    panel->OnHoldStarted();
    registry->Close("Bare");
    EXPECT_EQ(Errors(), 1u);
}

TEST_F(PanelRegistryTest, TheTriggerOpensItsPanelForThePlayerOnly) {
    auto panel = MakePanel("Gate");
    // Trigger and crate start far away, so that nothing touches the trigger before the test moves
    // it.
    auto trigger = test::MakeTriggerBox("Gate trigger", test::kFarAway);
    trigger->AddComponent<PanelTrigger>()->key = "Gate";
    auto crate = test::MakeTriggerVisitor("Crate", "Untagged", test::kFarAway);
    world.Step();

    // The trigger is moved onto the visitor, not the other way round, and two steps let the
    // contact be noticed. The untagged crate goes first, while the panel is still closed, so an
    // opening by the wrong visitor would show.
    trigger->transform().SetPosition(crate->transform().position());
    world.Step(2);
    EXPECT_FALSE(panel->window->isOpen);

    trigger->transform().SetPosition(player->transform().position());
    world.Step(2);
    EXPECT_TRUE(Shown(*panel));
    EXPECT_FALSE(PlayerInputEnabled());
}

}  // namespace
}  // namespace brenloch
