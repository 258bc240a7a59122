/*
 * Gives window tests a ready player, input actions, a talking animator and builders for window
 * managers and scene loaders. The fixture's members are created first, then its constructor
 * connects reader, body, HUD and relay and runs one frame, so a test body starts with a connected
 * player. From there a test sends input with Frame and reads the effect through IsTalking,
 * PlayerInputEnabled, HudShown, the caller's count or the recorded scene loads.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/object/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "platform/input/events/InputEvent.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/input/InputReader.h"
#include "src/ui/windows/IWindowCaller.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/src/player/body/PlayerFixture.h"
#include "tests/src/player/input/PlayerInputFixture.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/foundation/RecordingSceneLoads.h"

namespace brenloch::test::windows {

// The windows' own actions: advance a message, skip a cutscene, leave the help screen.
inline constexpr const char* kWindowActionsJson = R"({"maps": [{"name": "Windows", "actions": [
    {"name": "Advance", "type": "Button", "bindings": ["<Keyboard>/enter"]},
    {"name": "Skip", "type": "Button", "bindings": ["<Keyboard>/k"]},
    {"name": "Back", "type": "Button", "bindings": ["<Keyboard>/b"]}]}]})";

// The talk triggers switch at once between two states, so a test sees which one came last. The player's
// relay also sets the ground flag every frame.
inline constexpr const char* kTalkController = R"({
  "parameters": [ { "name": "TalkStart", "type": "Trigger" }, { "name": "TalkEnd", "type": "Trigger" },
                  { "name": "Grounded", "type": "Bool" } ],
  "layers": [ {
    "name": "Base Layer",
    "states": [ { "name": "Quiet", "length": 1.0, "loop": true }, { "name": "Talking", "length": 1.0, "loop": true } ],
    "transitions": [
      { "anyState": true, "to": "Talking", "duration": 0, "conditions": [ { "parameter": "TalkStart", "mode": "If" } ] },
      { "anyState": true, "to": "Quiet", "duration": 0, "conditions": [ { "parameter": "TalkEnd", "mode": "If" } ] }
    ] } ]
})";

// Returns the animator so a caller can list it among a body's animators and later pass it to
// IsTalking. The triggers it reacts to are the two declared in kTalkController.
inline engine::Ref<engine::Animator> AddTalkingAnimator(engine::GameObject& object) {
    auto animator = object.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(engine::AnimatorController::Parse(kTalkController, "talk.json"));
    return animator;
}

// Layer 0 is the controller's only layer. Its transitions have duration 0, so there is no blend
// during which the old state would still be the current one.
inline bool IsTalking(const engine::Animator& animator) {
    return animator.GetCurrentAnimatorStateInfo(0).IsName("Talking");
}

// Stands in for the level object that opened a window; counts the finished events it gets.
class TestCaller : public engine::MonoBehaviour, public IWindowCaller {
public:
    // The listener captures this, which holds because the event is a member of the same object.
    // CallbackOwner serves as its owner and outlives every scene, so the listener does not hang on
    // a scene object. Events raised before Awake are not counted.
    void Awake() override {
        finished_.AddListener(brenloch::test::CallbackOwner(), [this] { ++finishedCount; });
    }
    // Hands out the member itself, so whoever raises the event through the interface reaches the
    // listener added in Awake.
    engine::ListenerEvent<>& finished() override { return finished_; }

    // Grows by one for each event and is not reset, so a test can tell a window that finished
    // twice from one that finished once.
    int finishedCount = 0;

private:
    engine::ListenerEvent<> finished_;
};

// A player body with its input reader (the player's eleven actions), a HUD object and an animator relay
// driving a talking model; the windows' actions; a test caller.
class WindowsFixture : public PlayerFixture {
protected:
    // The reader has all its actions and the relay is attached before Wake is called, while the
    // links between body, HUD and relay are set after it. They must all be in place before the
    // closing step, which runs the first frame that uses them together.
    WindowsFixture() {
        auto reader = player->AddComponent<InputReader>();
        // Each pair holds a pointer to a reader field and an action path, so the pair for
        // jumpAction stores the "Player/Jump" action in that field of this reader.
        for (const auto& [field, path] : ReaderActions())
            (*reader).*field = PlayerAction(path);
        relay = player->AddComponent<AnimatorRelay>();
        Wake();
        body->inputReader = reader;
        body->hudObject = engine::GameObject::Create("Hud")->AddComponent<engine::CanvasGroup>();
        // The talking model's animator is the only entry, so IsTalking on playerAnimator tells
        // which talk trigger came last.
        body->animators = {playerAnimator};
        // The link goes both ways: the relay reads from the body and the body reaches its
        // animators' relay through animatorRelay. Both ends are needed.
        relay->source = body;
        body->animatorRelay = relay;
        world.Step();
    }

    // Takes the full path with its map, such as "Player/Jump", unlike WindowAction, which adds the
    // map itself.
    engine::InputActionProperty PlayerAction(const std::string& path) const {
        return engine::InputActionProperty(engine::InputActionReference::Create(playerActions, path));
    }
    // Takes the bare action name: "Skip" becomes "Windows/Skip", looked up in the windows' own
    // asset.
    engine::InputActionProperty WindowAction(const std::string& name) const {
        return engine::InputActionProperty(
            engine::InputActionReference::Create(windowActions, "Windows/" + name));
    }

    // One frame whose input update applies these events.
    void Frame(std::initializer_list<engine::InputEvent> events = {}) {
        // Events are queued in list order and share the one step, so a press and a release that
        // must fall in different frames need two calls. An empty list just runs a frame.
        for (const auto& event : events)
            engine::InputSystem::QueueEvent(event);
        world.Step();
    }

    // Jump stands for the whole reader here; the other ten actions are not looked at.
    bool PlayerInputEnabled() const { return body->inputReader->jumpAction.action()->enabled(); }
    bool HudShown() const { return body->hudObject->gameObject().activeSelf(); }
    std::size_t Errors() { return world.log().Count(engine::LogLevel::Error); }

    // A window manager holding these windows, with its HUD slots filled.
    static engine::Ref<WindowManager> MakeWindowManager(std::vector<engine::Ref<UiWindow>> windows) {
        // The callback captures by reference and moves the list out of the parameter, so it has to
        // run once and before this function returns.
        return window_scene::MakeComponent<WindowManager>("Windows", [&](WindowManager& manager) {
            manager.windows = std::move(windows);
            // Each slot gets an object of its own, so hiding one leaves the others as they are.
            for (auto& hud : manager.hudObjects)
                hud = engine::GameObject::Create("HudPart");
        });
    }

    // A window manager with the two windows a scene loader opens and `windows`, and a scene loader whose
    // loads are recorded.
    static std::shared_ptr<RecordingSceneLoads> MakeSceneLoader(
        std::vector<engine::Ref<UiWindow>> windows = {}) {
        // The two names go after the caller's windows: with two windows passed in, "Curtain" is at
        // index 2 and "Loading" at index 3.
        for (const char* name : {"Curtain", "Loading"})
            windows.push_back(MakeNamedWindow(name));
        MakeWindowManager(std::move(windows));
        auto loader = window_scene::MakeComponent<SceneLoader>("Loader");
        auto loads = std::make_shared<RecordingSceneLoads>();
        // The loader and the test share this recording, so the test can read the loads after the
        // loader has asked for them.
        loader->loadingService = loads;
        return loads;
    }
    static engine::Ref<UiWindow> MakeNamedWindow(const std::string& name) {
        // The name is captured by copy and serves both as the object's name and as windowName, so
        // the two agree.
        return window_scene::MakeWindow<UiWindow>(name, [name](UiWindow& made) { made.windowName = name; });
    }

    std::shared_ptr<engine::InputActionAsset> playerActions =
        engine::InputActionAsset::Parse(player_input::kActionsJson, "player");
    std::shared_ptr<engine::InputActionAsset> windowActions =
        engine::InputActionAsset::Parse(kWindowActionsJson, "windows");
    // Members are initialised in declaration order, and playerAnimator dereferences playerModel,
    // so the model must stay declared above it.
    engine::Ref<engine::GameObject> playerModel = engine::GameObject::Create("PlayerModel");
    engine::Ref<engine::Animator> playerAnimator = AddTalkingAnimator(*playerModel);
    engine::Ref<AnimatorRelay> relay;
    engine::Ref<TestCaller> caller = window_scene::MakeComponent<TestCaller>("Caller");

private:
    using ActionField = engine::InputActionProperty InputReader::*;
    // A new reader action needs a row here, or its field keeps its default value in these tests.
    // The path is not always the field name without its ending: effectAction maps to
    // "Player/EffectAction".
    static std::vector<std::pair<ActionField, std::string>> ReaderActions() {
        return {{&InputReader::moveXAction, "Player/MoveX"},
                {&InputReader::moveYAction, "Player/MoveY"},
                {&InputReader::jumpAction, "Player/Jump"},
                {&InputReader::effectAction, "Player/EffectAction"},
                {&InputReader::throwAction, "Player/Throw"},
                {&InputReader::diveAction, "Player/Dive"},
                {&InputReader::dashAction, "Player/Dash"},
                {&InputReader::menuAction, "Player/Menu"},
                {&InputReader::interactAction, "Player/Interact"},
                {&InputReader::homingUseAction, "Player/HomingUse"},
                {&InputReader::swingAction, "Player/Swing"}};
    }
};

}  // namespace brenloch::test::windows
