/*
 * Writes a probe's entries, updates and exits into one journal shared by all probes, and on cue
 * runs a test's hooks, sends events or finishes. Since journal and kept are static, tests have to
 * clear what an earlier one left.
 */
#include "tests/platform/fsm/FsmProbe.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch::test::fsm_test {

std::vector<std::string> FsmProbe::journal;
engine::FsmActivation FsmProbe::kept;

void FsmProbe::Reflect(engine::TypeBuilder<FsmProbe>& type) {
    // The two hooks are not listed, so a scene cannot set them; only code can.
    type.Field("label", &FsmProbe::label)
        .Field("sendOnEnter", &FsmProbe::sendOnEnter)
        .Field("sendOnExit", &FsmProbe::sendOnExit)
        .Field("finishOnEnter", &FsmProbe::finishOnEnter)
        .Field("reads", &FsmProbe::reads)
        .Field("target", &FsmProbe::target);
}
ENGINE_REFLECTION(FsmProbe);

void FsmProbe::Register() {
    engine::RegisterFsmAction<FsmProbe>("FsmProbe");
}

void FsmProbe::OnEnter() {
    kept = activation();
    journal.push_back(label + " enter");
    if (!reads.IsNone())
        journal.push_back(label + " reads " + std::to_string(reads.Value()));
    if (duringEnter)
        duringEnter();
    // Sent before Finish, so this event comes ahead of the finish.
    fsm().Event(sendOnEnter);
    if (finishOnEnter)
        Finish();
}

void FsmProbe::OnUpdate() {
    journal.push_back(label + " update");
    if (duringUpdate)
        duringUpdate();
}

void FsmProbe::OnExit() {
    journal.push_back(label + " exit");
    fsm().Event(sendOnExit);
}

}  // namespace brenloch::test::fsm_test
