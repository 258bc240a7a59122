/*
 * Gives input tests a player whose reader is fed from simulated keys. The fixture parses an action
 * asset from JSON, builds a reader on it and applies queued events one frame at a time. Events go
 * through the asset's bindings to the actions and on to the reader, which probes on the same
 * object question while the frame runs. A probe has to be added before the frame it should record.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "src/player/input/InputReader.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"

namespace brenloch::test::player_input {

// The player's actions, bound to keys for tests. MoveX also has bindings past the axis range
// (x gives 1.7, z gives -3).
inline constexpr const char* kActionsJson = R"({"maps": [{"name": "Player", "actions": [
    {"name": "MoveX", "type": "Value", "bindings": [
        {"composite": "1DAxis", "parts": {"negative": "<Keyboard>/a", "positive": "<Keyboard>/d"}},
        {"path": "<Keyboard>/x", "scale": 1.7}, {"path": "<Keyboard>/z", "scale": -3}]},
    {"name": "MoveY", "type": "Value", "bindings": [
        {"composite": "1DAxis", "parts": {"negative": "<Keyboard>/s", "positive": "<Keyboard>/w"}}]},
    {"name": "Jump", "type": "Button", "bindings": ["<Keyboard>/space"]},
    {"name": "EffectAction", "type": "Button", "bindings": ["<Keyboard>/e"]},
    {"name": "Throw", "type": "Button", "bindings": ["<Keyboard>/t"]},
    {"name": "Dive", "type": "Button", "bindings": ["<Keyboard>/c"]},
    {"name": "Dash", "type": "Button", "bindings": ["<Keyboard>/leftShift"]},
    {"name": "Menu", "type": "Button", "bindings": ["<Keyboard>/escape"]},
    {"name": "Interact", "type": "Button", "bindings": ["<Keyboard>/f"]},
    {"name": "HomingUse", "type": "Button", "bindings": ["<Keyboard>/h"]},
    {"name": "Swing", "type": "Button", "bindings": ["<Keyboard>/q"]}]}]})";

// Records what a query of the reader answers in every Update and LateUpdate.
class ReaderProbe : public engine::MonoBehaviour {
public:
    // The query is called without a check, so reader and query must be set before the first frame;
    // an empty std::function throws.
    void Update() override { inUpdate.push_back(query(*reader)); }
    void LateUpdate() override { inLateUpdate.push_back(query(*reader)); }

    engine::Ref<brenloch::InputReader> reader;
    std::function<bool(brenloch::InputReader&)> query;
    // Holds one answer per frame in which the probe updated, oldest first, until a test clears it.
    std::vector<bool> inUpdate;
    std::vector<bool> inLateUpdate;
};

// A world with fresh input devices and an input reader whose eleven actions come from the test asset.
class PlayerInputTest : public ::testing::Test {
protected:
    // The path is a map name and an action name, as in Player/Jump, and has to match an entry of
    // the JSON above.
    engine::InputActionProperty Action(const char* path) const {
        return engine::InputActionProperty(engine::InputActionReference::Create(asset, path));
    }

    // The component is added while its object is inactive, so it does not wake or become enabled
    // until all eleven actions are set. On an active object it would be enabled with empty
    // properties, and enabling those throws.
    engine::Ref<brenloch::InputReader> MakeReader() {
        auto object = engine::GameObject::Create("Player");
        object->SetActive(false);
        auto made = object->AddComponent<brenloch::InputReader>();
        made->moveXAction = Action("Player/MoveX");
        made->moveYAction = Action("Player/MoveY");
        made->jumpAction = Action("Player/Jump");
        made->effectAction = Action("Player/EffectAction");
        made->throwAction = Action("Player/Throw");
        made->diveAction = Action("Player/Dive");
        made->dashAction = Action("Player/Dash");
        made->menuAction = Action("Player/Menu");
        made->interactAction = Action("Player/Interact");
        made->homingUseAction = Action("Player/HomingUse");
        made->swingAction = Action("Player/Swing");
        object->SetActive(true);
        return made;
    }

    // Probes sit on the reader's own object, so deactivating that object stops them too, while
    // disabling just the reader does not. They update in the order they were added, which matters
    // when one query changes what the next one reads.
    engine::Ref<ReaderProbe> Probe(std::function<bool(brenloch::InputReader&)> query) {
        auto probe = reader->gameObject().AddComponent<ReaderProbe>();
        probe->reader = reader;
        probe->query = std::move(query);
        return probe;
    }

    // One frame whose input update applies these events.
    void Frame(std::initializer_list<engine::InputEvent> events = {}) {
        // The events of one call land in the same input update in list order, so a press and its
        // release can share a frame.
        for (const auto& event : events)
            engine::InputSystem::QueueEvent(event);
        world.Step();
    }

    // Members are initialised in this order and destroyed in reverse. MakeReader creates game
    // objects and reads asset, so reader has to stay below both world and asset.
    brenloch::test::FreshInput freshInput;
    brenloch::test::EngineWorld world;
    std::shared_ptr<engine::InputActionAsset> asset = engine::InputActionAsset::Parse(kActionsJson, "test");
    engine::Ref<brenloch::InputReader> reader = MakeReader();
};

}  // namespace brenloch::test::player_input
