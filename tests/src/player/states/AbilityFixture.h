#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioMixer.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "platform/input/devices/Keyboard.h"
#include "platform/input/events/InputEvent.h"
#include "src/foundation/audio/AudioManager.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/input/InputReader.h"
#include "src/player/motor/MovementMotor.h"
#include "src/player/states/PlayerBodyState.h"
#include "tests/src/player/body/PlayerFixture.h"
#include "tests/src/player/input/PlayerInputFixture.h"

namespace brenloch::test {

// Names a parameterised case after its `name` field, spaces left out.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    }
};

inline int NextStateId() {
    static int nextId = 100;
    return nextId++;
}

// A state with its priority settable, as a scene sets it.
template <class State>
class Prioritised : public State {
public:
    // Each state gets an id of its own, as the body's state table wants.
    void SetPriorityTo(int priority) {
        this->SetPriority(priority);
        this->SetStateId(NextStateId());
    }
};

// The standing player of PlayerFixture with the parts the abilities use: an input reader on the test
// keys, a movement motor, an animator relay and one animation event relay on a model child.
class AbilityFixture : public PlayerFixture {
protected:
    AbilityFixture() {
        input = player->AddComponent<InputReader>();
        input->moveXAction = Action("Player/MoveX");
        input->moveYAction = Action("Player/MoveY");
        input->jumpAction = Action("Player/Jump");
        input->effectAction = Action("Player/EffectAction");
        input->throwAction = Action("Player/Throw");
        input->diveAction = Action("Player/Dive");
        input->dashAction = Action("Player/Dash");
        input->menuAction = Action("Player/Menu");
        input->interactAction = Action("Player/Interact");
        input->homingUseAction = Action("Player/HomingUse");
        input->swingAction = Action("Player/Swing");
        motor = player->AddComponent<MovementMotor>();
        relay = player->AddComponent<AnimatorRelay>();
        auto model = engine::GameObject::Create("Model");
        model->transform().SetParent(&player->transform(), false);
        eventRelays = {model->AddComponent<AnimationEventRelay>()};
    }

    void ConfigureBody() override {
        body->inputReader = input;
        body->motor = motor;
        body->animatorRelay = relay;
        relay->source = body;
        motor->target = body;
        motor->relay = relay;
        for (const auto& state : player->GetComponents<PlayerBodyState>()) {
            if (state != withoutBody)
                state->playerBody = body;
        }
    }

    // Adds the state of that priority (before Wake).
    template <class State>
    engine::Ref<Prioritised<State>> AddState(int priority) {
        auto state = player->AddComponent<Prioritised<State>>();
        state->SetPriorityTo(priority);
        return state;
    }

    // Wakes the player, its states given the body, and lets it settle on the ground.
    void WakeAndSettle() {
        Wake();
        world.Step(3);
    }

    void KeyDown(engine::Key key) { engine::InputSystem::QueueEvent(engine::InputEvent::KeyDown(key)); }
    void KeyUp(engine::Key key) { engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(key)); }

public:
    void Step(int frames = 1) { world.Step(frames); }
    const engine::Ref<SelectableState>& Current() const { return selector->current(); }
    bool Acts() const { return body->CanAct(); }

protected:
    // A press of one frame.
    void Tap(engine::Key key) {
        KeyDown(key);
        world.Step();
        KeyUp(key);
    }
    // Lifts the player into the air, held there by a kinematic body unless told to fall.
    void Lift(float height, bool fall = false) {
        rigidbody->SetIsKinematic(!fall);
        player->transform().SetPosition({0.0f, height, 0.0f});
    }

    // An audio manager whose sounds of these names have no clips, so each play is a warning in the log.
    void ListenForSounds(std::initializer_list<const char*> names) {
        auto object = engine::GameObject::Create("Audio");
        object->SetActive(false);
        auto manager = object->AddComponent<AudioManager>();
        manager->mixer =
            engine::AudioMixer::Parse(R"({"parameters": {"Music": 0, "Effects": 0, "Voices": 0}})", "Mixer");
        for (const char* name : names) {
            SoundEntry entry;
            entry.name = name;
            manager->sounds.push_back(entry);
        }
        object->SetActive(true);
    }
    // How often the sound was played since ListenForSounds.
    std::size_t Plays(std::string_view name) {
        const std::string line = std::string(AudioManager::kNoClipPrefix) + std::string(name) +
                                 std::string(AudioManager::kNoClipSuffix);
        std::size_t count = 0;
        for (const auto& entry : world.log().entries())
            count += entry.message == line ? 1 : 0;
        return count;
    }

    engine::InputActionProperty Action(const char* path) const {
        return engine::InputActionProperty(engine::InputActionReference::Create(asset, path));
    }

    std::shared_ptr<engine::InputActionAsset> asset =
        engine::InputActionAsset::Parse(player_input::kActionsJson, "test");
    engine::Ref<InputReader> input;
    engine::Ref<MovementMotor> motor;
    engine::Ref<AnimatorRelay> relay;
    // A state whose body reference stays unset, as in a scene that forgot it.
    engine::Ref<PlayerBodyState> withoutBody;
};

}  // namespace brenloch::test
