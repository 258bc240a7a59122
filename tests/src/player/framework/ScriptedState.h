#pragma once

#include <functional>
#include <string>

#include "src/player/framework/SelectableState.h"
#include "tests/src/player/framework/Journal.h"

namespace brenloch::test {

// A state whose entry test answers what the test says; it notes its calls in a journal.
class ScriptedState : public SelectableState {
public:
    using SelectableState::SetPriority;
    using SelectableState::SetStateId;

    void Setup(std::string label, int priority, bool canEnter, Journal* journal) {
        notes_ = {std::move(label), journal};
        SetPriority(priority);
        enterable = canEnter;
    }
    const std::string& label() const { return notes_.label; }

    bool CanEnter() override {
        ++entryTests;
        return enterable;
    }
    void Tick() override { notes_.Note("tick"); }

    bool enterable = false;
    int entryTests = 0;
    // Extra work at the end of the entry.
    std::function<void(ScriptedState&)> onEnter;

protected:
    void OnEnter() override {
        notes_.Note("enter");
        if (onEnter)
            onEnter(*this);
    }
    void OnExit() override { notes_.Note("exit"); }

private:
    JournalNotes notes_;
};

}  // namespace brenloch::test
