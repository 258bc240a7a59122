#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "tests/support/EngineWorld.h"

namespace brenloch::test {

// An editor field and a machine on it whose states type one after another ("Type0", "Type1", ...),
// in frames of 0.02 s.
class TypingFixture : public testing::Test {
protected:
    TypingFixture() : world(0.02) { MakeEditor(); }

    void MakeEditor() {
        auto editor = engine::GameObject::Create("Editor");
        field = editor->AddComponent<engine::TMP_InputField>();
        machine = editor->AddComponent<engine::FsmComponent>();
    }

    template <class Action>
    Action& AddTyping(const std::string& text) {
        engine::Fsm& fsm = machine->fsm();
        const int number = static_cast<int>(fsm.states().size());
        engine::FsmState& state = fsm.AddState(StateName(number));
        Action& action = state.AddAction<Action>();
        action.text = text;
        action.finishEvent.name = "typed";
        state.AddTransition("typed", StateName(number + 1));
        if (number == 0)
            fsm.SetStartState(state.name());
        return action;
    }

    // Adds the state after the last typing state, where the machine ends.
    void AddEnd() { machine->fsm().AddState(StateName(static_cast<int>(machine->fsm().states().size()))); }

    // Runs the machine until its last typing state has finished (at most `frames` frames).
    void RunToEnd(int frames = 200) {
        AddEnd();
        const std::string end = machine->fsm().states().back()->name();
        for (int i = 0; i < frames && machine->fsm().activeStateName() != end; ++i)
            world.Step();
    }

    // The field's text after each of `frames` frames, marked " done" once the machine is in the end
    // state (added here).
    std::vector<std::string> TextsOverFrames(int frames) {
        AddEnd();
        const std::string end = machine->fsm().states().back()->name();
        std::vector<std::string> seen;
        for (int frame = 0; frame < frames; ++frame) {
            world.Step();
            seen.push_back(field->text() + (machine->fsm().activeStateName() == end ? " done" : ""));
        }
        return seen;
    }

    static std::string StateName(int number) { return "Type" + std::to_string(number); }

    brenloch::test::EngineWorld world;
    engine::Ref<engine::TMP_InputField> field;
    engine::Ref<engine::FsmComponent> machine;
};

}  // namespace brenloch::test
