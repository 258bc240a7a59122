/*
 * Builds a character whose states, actions and selector all write to one journal, so that a test
 * can check the order of calls and events across them. Scripted components note their own calls
 * through a pointer to the journal, and the fixture's event handlers add lines of the same form,
 * such as "activated walk". A test adds states and actions, then assigns the result of AddSelector
 * to the selector member itself.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "src/player/framework/StateSelector.h"
#include "tests/src/player/framework/ScriptedAction.h"
#include "tests/src/player/framework/ScriptedState.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch::test {

// A character game object: add its states and actions first, then its selector (which collects them
// when it awakes). The selector's and the states' events are noted in the journal.
class CharacterFixture : public ::testing::Test {
protected:
    engine::Ref<ScriptedState> AddState(std::string label, int priority, bool canEnter) {
        auto state = character->AddComponent<ScriptedState>();
        state->Setup(label, priority, canEnter, &journal);
        state->Activated.Add(brenloch::test::CallbackOwner(),
                             [this](SelectableState& s) { Note("activated", s); });
        state->Deactivated.Add(brenloch::test::CallbackOwner(),
                               [this](SelectableState& s) { Note("deactivated", s); });
        return state;
    }
    engine::Ref<ScriptedAction> AddAction(std::string label, bool canStart,
                                          std::vector<engine::Ref<SelectableState>> allowed) {
        auto action = character->AddComponent<ScriptedAction>();
        action->Setup(std::move(label), canStart, &journal);
        action->SetAllowedStates(std::move(allowed));
        return action;
    }
    engine::Ref<StateSelector> AddSelector() {
        auto added = character->AddComponent<StateSelector>();
        // The handlers go on once AddComponent has returned, so events raised while the component
        // is being added are not in the journal.
        added->StateEnded.Add(brenloch::test::CallbackOwner(),
                              [this](SelectableState& s) { Note("ended", s); });
        added->StateChanged.Add(brenloch::test::CallbackOwner(),
                                [this](SelectableState& s) { Note("changed", s); });
        added->ActionChanged.Add(brenloch::test::CallbackOwner(),
                                 [this] { journal.push_back("action changed"); });
        return added;
    }
    // The label of the selector's current state, or "none".
    std::string CurrentLabel() const { return LabelOf(selector->current()); }
    // Gives "none" for an empty reference and also for a state that is not a ScriptedState, since
    // the cast yields null in both cases.
    static std::string LabelOf(const engine::Ref<SelectableState>& state) {
        auto scripted = engine::RefCast<ScriptedState>(state);
        return scripted != nullptr ? scripted->label() : "none";
    }

    // Members are built in this order, so the world exists before the character is created in it.
    brenloch::test::EngineWorld world;
    SaveStoreSandbox sandbox;
    engine::Ref<engine::GameObject> character = engine::GameObject::Create("Character");
    engine::Ref<StateSelector> selector;
    // The components and handlers hold its address or the fixture's, so it has to stay in place; a
    // test may clear it but not swap it for another.
    Journal journal;

private:
    void Note(const char* what, SelectableState& state) {
        journal.push_back(std::string(what) + " " + LabelOf(engine::Ref<SelectableState>(state)));
    }
};

}  // namespace brenloch::test
