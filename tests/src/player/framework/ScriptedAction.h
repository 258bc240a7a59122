#pragma once

#include <functional>
#include <string>

#include "src/player/framework/StateAction.h"
#include "tests/src/player/framework/Journal.h"

namespace brenloch::test {

// An action whose start test answers what the test says; it notes its calls in a journal.
class ScriptedAction : public StateAction {
public:
    void Setup(std::string label, bool canStart, Journal* journal) {
        notes_ = {std::move(label), journal};
        startable = canStart;
    }

    bool CanStart() override { return startable; }
    void Tick() override { notes_.Note("tick"); }

    bool startable = false;
    // Extra work at the end of the beginning.
    std::function<void(ScriptedAction&)> onBegin;

protected:
    void OnBegin() override {
        notes_.Note("begin");
        if (onBegin)
            onBegin(*this);
    }
    void OnEnd() override { notes_.Note("end"); }

private:
    JournalNotes notes_;
};

}  // namespace brenloch::test
