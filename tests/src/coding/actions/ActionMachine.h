#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmStateAction.h"
#include "tests/support/EngineWorld.h"

namespace brenloch::test {

// A state machine for trying one action: its owner object carries a machine whose state "Run" holds
// the action; every event made with Event() leads to a state of the event's name, so a test reads
// the event sent from the active state. Start() steps one frame, which enters "Run".
class ActionMachine {
public:
    explicit ActionMachine(const std::string& ownerName = "Owner");

    template <class A>
    A& Add() {
        A& action = run_->AddAction<A>();
        action.Reset();
        return action;
    }

    engine::FsmVariables& variables() { return machine().variables(); }
    engine::Fsm& machine() { return component_->fsm(); }
    const engine::Ref<engine::GameObject>& owner() const { return owner_; }

    // A new array variable of that element kind holding `values`, and a setting bound to it.
    engine::FsmArray Array(const std::string& name, engine::FsmKind elementKind,
                           std::vector<engine::FsmValue> values = {});
    engine::FsmArray Objects(const std::string& name,
                             const std::vector<engine::Ref<engine::GameObject>>& objects);
    engine::FsmArray Texts(const std::string& name, const std::vector<std::string>& texts);
    // A new variable of T's kind holding `value`, and a setting bound to it.
    template <class T>
    engine::FsmVar<T> Var(const std::string& name, T value = {}) {
        variables().Add(name, engine::KindOf<T>()).value = std::move(value);
        return variables().Get<T>(name);
    }
    // An event whose transition leads from "Run" to a state of that name.
    engine::FsmEvent Event(const std::string& name);

    void Start(int frames = 1) { world_.Step(frames); }
    std::string state() const { return component_->fsm().activeStateName(); }
    EngineWorld& world() { return world_; }

private:
    EngineWorld world_;
    engine::Ref<engine::GameObject> owner_;
    engine::Ref<engine::FsmComponent> component_;
    engine::FsmState* run_ = nullptr;
};

// Texts of the array's elements ("<none>" for an element that is no text).
std::vector<std::string> TextsOf(const engine::FsmArray& array);
// Names of the array's game objects ("<none>" for an element that is none).
std::vector<std::string> NamesOf(const engine::FsmArray& array);
std::vector<int> IntsOf(const engine::FsmArray& array);
// How many messages of that level mention the fragment.
int CountLogged(const engine::LogCapture& log, engine::LogLevel level, std::string_view fragment);
// A root object, or a child of `parent`, with a tag.
engine::Ref<engine::GameObject> MakeObject(const std::string& name, engine::GameObject* parent = nullptr,
                                           const std::string& tag = engine::GameObject::kUntagged);

}  // namespace brenloch::test
