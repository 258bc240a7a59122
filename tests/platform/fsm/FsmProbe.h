#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmActivation.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch::test::fsm_test {

// An action that writes what happens to it into a journal ("label enter", "label update",
// "label exit", "label reads 3") and can send events and finish on cue.
class FsmProbe : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(FsmProbe);

    static std::vector<std::string> journal;
    static void Register();

    std::string label;
    engine::FsmEvent sendOnEnter;
    engine::FsmEvent sendOnExit;
    bool finishOnEnter = false;
    // Written to the journal on entry when set.
    engine::FsmInt reads;
    engine::FsmGameObject target;
    // Test hooks run after the journal entry of OnEnter and OnUpdate (sending to other machines,
    // throwing).
    std::function<void()> duringEnter;
    std::function<void()> duringUpdate;

    // The activation of the last entry of any probe (kept outside the machine, as a routine would).
    static engine::FsmActivation kept;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

}  // namespace brenloch::test::fsm_test
