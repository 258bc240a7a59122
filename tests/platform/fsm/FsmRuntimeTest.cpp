/*
 * Runs state machines built in code and compares what their probes wrote with the expected order
 * of entries, updates and exits. A Machine sets up a fresh world with one component, a row's build
 * adds states, its drive runs frames and sends events, and FollowsTheRules checks the outcome.
 * Taken together, the rows show that an event from outside a pass moves the machine at once, while
 * one sent during OnUpdate or OnExit waits for the pass or the transition to end. Separate tests
 * cover several machines, machines joining mid-frame and exceptions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/fsm/FsmComponent.h"
#include "tests/platform/fsm/FsmProbe.h"
#include "tests/support/EngineWorld.h"

using engine::Fsm;
using engine::FsmComponent;
using engine::FsmKind;
using engine::FsmState;
using testing::ElementsAreArray;

namespace brenloch::test::fsm_test {
namespace {

// The state owns the probe; the reference returned serves to set it up further, and a hook may
// capture it.
FsmProbe& Probe(FsmState& state, const std::string& label) {
    FsmProbe& probe = state.AddAction<FsmProbe>();
    probe.label = label;
    return probe;
}

// A machine on its own object; frame 1 runs its Start and first Update.
struct Machine {
    Machine() {
        // The journal is shared by all tests, so entries of the one before must go before anything
        // starts.
        FsmProbe::journal.clear();
        object = engine::GameObject::Create("Machine");
        component = object->AddComponent<FsmComponent>();
        fsm().SetName("Main");
    }
    // An activation still reaches its machine's storage after the component is gone, so the static
    // one is emptied here, before the members below are destroyed.
    ~Machine() { FsmProbe::kept = {}; }
    Fsm& fsm() { return component->fsm(); }

    // First member, so the world exists before the object is made in it and outlives both
    // references.
    EngineWorld world;
    engine::Ref<engine::GameObject> object;
    engine::Ref<FsmComponent> component;
};

// build runs before the first frame; drive does the rest and may hold checks of its own. An empty
// activeState means no state was entered or the machine is gone; a null error means that none may
// be logged.
struct RuntimeCase {
    const char* name;
    std::function<void(Fsm&)> build;
    std::function<void(Machine&)> drive;
    const char* activeState;
    std::vector<std::string> journal;
    const char* error = nullptr;
};

void PrintTo(const RuntimeCase& row, std::ostream* out) {
    *out << row.name;
}

void StartFrame(Machine& machine) {
    machine.world.Step();
}

const RuntimeCase kCases[] = {
    {"FinishedIsDeliveredInTheEntryFrame",
     [](Fsm& fsm) {
         // B gets its update in this same frame, while A is left before it has one.
         Probe(fsm.AddState("A"), "a").finishOnEnter = true;
         fsm.FindState("A")->AddTransition(Fsm::kFinished, "B");
         Probe(fsm.AddState("B"), "b");
         fsm.SetStartState("A");
     },
     StartFrame,
     "B",
     {"a enter", "a exit", "b enter", "b update"}},
    {"AnEventInOnEnterSkipsTheLaterOnEnters",
     [](Fsm& fsm) {
         FsmState& a = fsm.AddState("A");
         // second is not entered, yet its OnExit runs, so an action's exit must cope with a
         // missing entry.
         Probe(a, "first").sendOnEnter.name = "go";
         Probe(a, "second");
         a.AddTransition("go", "B");
         Probe(fsm.AddState("B"), "b");
         fsm.SetStartState("A");
     },
     StartFrame,
     "B",
     {"first enter", "first exit", "second exit", "b enter", "b update"}},
    {"AnEventWithoutATransitionIsIgnored",
     [](Fsm& fsm) {
         Probe(fsm.AddState("A"), "a").sendOnEnter.name = "nowhere";
         fsm.SetStartState("A");
     },
     StartFrame,
     "A",
     {"a enter", "a update"}},
    {"TwoOutsideVariableAndEventPairsGiveTwoValues",
     [](Fsm& fsm) {
         fsm.variables().Add("number", FsmKind::Int);
         fsm.AddState("Idle").AddTransition("run", "Read");
         FsmProbe& read = Probe(fsm.AddState("Read"), "read");
         read.reads = fsm.variables().GetFsmInt("number");
         read.finishOnEnter = true;
         fsm.FindState("Read")->AddTransition(Fsm::kFinished, "Idle");
         fsm.SetStartState("Idle");
     },
     [](Machine& machine) {
         machine.world.Step();
         // SendEvent carries out the transition before it returns: Read takes the value, finishes
         // and is back in Idle before the next value is set. Were the events queued to the next
         // frame, both reads would give 2.
         for (int value : {1, 2}) {
             machine.fsm().variables().GetFsmInt("number").SetValue(value);
             machine.component->SendEvent("run");
         }
     },
     "Idle",
     {"read enter", "read reads 1", "read exit", "read enter", "read reads 2", "read exit"}},
    {"AnEventFromOnExitWaitsForTheTransition",
     [](Fsm& fsm) {
         FsmState& a = fsm.AddState("A");
         // A is being left when this is sent, and only B has a transition for it. Held until B has
         // been entered, it leads on to C.
         Probe(a, "a").sendOnExit.name = "later";
         a.AddTransition("go", "B");
         fsm.AddState("B").AddTransition("later", "C");
         Probe(*fsm.FindState("B"), "b");
         Probe(fsm.AddState("C"), "c");
         fsm.SetStartState("A");
     },
     [](Machine& machine) {
         machine.world.Step();
         FsmProbe::journal.clear();
         machine.component->SendEvent("go");
     },
     "C",
     {"a exit", "b enter", "b exit", "c enter"}},
    {"AnEventFromOnUpdateEndsThePassAndIsTakenAfterIt",
     [](Fsm& fsm) {
         FsmState& a = fsm.AddState("A");
         // The event ends the pass, so second gets no update. B is entered after the pass and gets
         // no update in this frame.
         Probe(a, "first").duringUpdate = [&fsm] { fsm.Event("go"); };
         Probe(a, "second");
         a.AddTransition("go", "B");
         Probe(fsm.AddState("B"), "b");
         fsm.SetStartState("A");
     },
     StartFrame,
     "B",
     {"first enter", "second enter", "first update", "first exit", "second exit", "b enter"}},
    {"ActionsFinishingInOnUpdateLeaveTheLaterOnesTheirUpdateAndFinishedFollowsThePass",
     [](Fsm& fsm) {
         FsmState& a = fsm.AddState("A");
         for (const char* label : {"first", "second"}) {
             FsmProbe& probe = Probe(a, label);
             // Unlike an event, Finish leaves the pass running, so second is still updated before
             // the machine moves on to B.
             probe.duringUpdate = [&probe] { probe.Finish(); };
         }
         a.AddTransition(Fsm::kFinished, "B");
         Probe(fsm.AddState("B"), "b");
         fsm.SetStartState("A");
     },
     StartFrame,
     "B",
     {"first enter", "second enter", "first update", "second update", "first exit", "second exit",
      "b enter"}},
    {"EveryActionOfAStateOfSixIsUpdatedInOrderAndAFinishedOneNoMore",
     [](Fsm& fsm) {
         FsmState& a = fsm.AddState("A");
         for (const char* label : {"1", "2", "3", "4", "5", "6"})
             Probe(a, label);
         // Index 4 is label 5. It finishes in its first update, so the second frame runs 1 to 4
         // and 6.
         auto& fifth = static_cast<FsmProbe&>(*a.actions()[4]);
         fifth.duringUpdate = [&fifth] { fifth.Finish(); };
         fsm.SetStartState("A");
     },
     [](Machine& machine) { machine.world.Step(2); },
     "A",
     {"1 enter", "2 enter", "3 enter", "4 enter", "5 enter", "6 enter", "1 update", "2 update", "3 update",
      "4 update", "5 update", "6 update", "1 update", "2 update", "3 update", "4 update", "6 update"}},
    {"AStaleFinishIsIgnored",
     [](Fsm& fsm) {
         FsmState& a = fsm.AddState("A");
         Probe(a, "a");
         a.AddTransition("again", "A").AddTransition(Fsm::kFinished, "Done");
         fsm.AddState("Done");
         fsm.SetStartState("A");
     },
     [](Machine& machine) {
         machine.world.Step();
         // A copy, because entering A again overwrites kept. After that the copy belongs to an
         // activation that is over, and its Finish must not lead to Done.
         const engine::FsmActivation first = FsmProbe::kept;
         machine.component->SendEvent("again");
         first.Finish();
         machine.world.Step();
         FsmProbe::journal.clear();
     },
     "A",
     {}},
    {"AFinishFromTheCurrentActivationCounts",
     [](Fsm& fsm) {
         FsmState& a = fsm.AddState("A");
         Probe(a, "a");
         a.AddTransition(Fsm::kFinished, "Done");
         fsm.AddState("Done");
         fsm.SetStartState("A");
     },
     [](Machine& machine) {
         machine.world.Step();
         // The activation is still the current one, so here the same call does lead to Done.
         FsmProbe::kept.Finish();
         machine.world.Step();
     },
     "Done",
     {"a enter", "a update", "a exit"}},
    {"AFinishedSelfLoopBreaksOffAtTheCapAndGoesOnEachFrame",
     [](Fsm& fsm) {
         Probe(fsm.AddState("Loop"), "loop").finishOnEnter = true;
         fsm.FindState("Loop")->AddTransition(Fsm::kFinished, "Loop");
         fsm.SetStartState("Loop");
     },
     [](Machine& machine) {
         // The cap is hit in each of the three frames, but the warning comes once.
         machine.world.Step(3);
         const auto enters = std::count(FsmProbe::journal.begin(), FsmProbe::journal.end(), "loop enter");
         // The start state's entry, then in each frame one entry for each of the 1,000 transitions allowed.
         EXPECT_EQ(enters, 1 + 3 * Fsm::kMaxTransitionsPerFrame);
         EXPECT_FALSE(machine.fsm().stopped());
         EXPECT_EQ(std::count(FsmProbe::journal.begin(), FsmProbe::journal.end(), "loop update"), 0)
             << "a state held at the cap is left in the next frame without an update";
         EXPECT_TRUE(machine.world.log().Contains(
             engine::LogLevel::Warning,
             "state machine 'Main' on 'Machine': more than 1000 transitions in one frame; goes on from "
             "state 'Loop' in the next frame"));
         EXPECT_EQ(machine.world.log().Count(engine::LogLevel::Warning), 1u) << "warned once";
         // By now it holds 3,001 entries and 3,000 exits; emptied so the row can expect nothing.
         FsmProbe::journal.clear();
     },
     "Loop",
     {}},
    {"ADisabledComponentGetsNoUpdatesOrEvents",
     [](Fsm& fsm) {
         Probe(fsm.AddState("A"), "a");
         fsm.FindState("A")->AddTransition("go", "B");
         fsm.AddState("B");
         fsm.SetStartState("A");
     },
     [](Machine& machine) {
         machine.world.Step();
         machine.component->SetEnabled(false);
         // Has no effect on a disabled component: A stays active, and the frame after brings no
         // update.
         machine.component->SendEvent("go");
         machine.world.Step();
     },
     "A",
     {"a enter", "a update"}},
    {"DestroyingTheComponentLeavesTheActiveState",
     [](Fsm& fsm) {
         Probe(fsm.AddState("A"), "a");
         fsm.SetStartState("A");
     },
     [](Machine& machine) {
         machine.world.Step();
         // Held outside the machine, which is about to go, as a routine might hold it. Its Finish
         // afterwards must do nothing, though the storage can still be reached.
         const engine::FsmActivation kept = FsmProbe::kept;
         engine::Object::DestroyImmediate(machine.component.get());
         EXPECT_FALSE(kept.current());
         kept.Finish();
         EXPECT_TRUE(kept.fsm()->stopped()) << "the storage outlives the component";
     },
     "",
     {"a enter", "a update", "a exit"}},
    {"ANamedStartStateThatIsMissingIsLogged",
     [](Fsm& fsm) {
         fsm.AddState("A");
         // Nothing is entered, so the active name is empty and only the error tells what happened.
         fsm.SetStartState("Nowhere");
     },
     StartFrame,
     "",
     {},
     "state machine 'Main' on 'Machine': no state 'Nowhere' to start in"},
};

// Machine A's update sends to machine B, whose entry answers A: B changes state at once, while A,
// still in its pass, takes the answer as its transition after the pass.
TEST(FsmRuntimeNestingTest, AnAnswerFromAnotherMachineWaitsForThePass) {
    FsmProbe::Register();
    Machine first;
    const engine::Ref<FsmComponent> second =
        engine::GameObject::Create("Other")->AddComponent<FsmComponent>();
    Fsm& a = first.fsm();
    Fsm& b = second->fsm();
    b.AddState("Idle").AddTransition("go", "Answer");
    // Runs inside a's update pass, as b enters Answer at once on go. The answer has to wait, but
    // it still ends a's pass, so "a later" has no update.
    Probe(b.AddState("Answer"), "b answer").duringEnter = [&a] { a.Event("answered"); };
    b.SetStartState("Idle");
    FsmState& asking = a.AddState("Ask");
    Probe(asking, "a ask").duringUpdate = [&b] { b.Event("go"); };
    Probe(asking, "a later");
    asking.AddTransition("answered", "Done");
    Probe(a.AddState("Done"), "a done");
    a.SetStartState("Ask");

    // b comes after a in the frame, so Answer has its first update in the same step that entered
    // it.
    first.world.Step();

    EXPECT_EQ(a.activeStateName(), "Done");
    EXPECT_EQ(b.activeStateName(), "Answer");
    EXPECT_THAT(FsmProbe::journal,
                ElementsAreArray({"a ask enter", "a later enter", "a ask update", "b answer enter",
                                  "a ask exit", "a later exit", "a done enter", "b answer update"}));
}

// In its first Update, makes a machine whose start state holds a probe.
struct MachineMaker : engine::MonoBehaviour {
    void Update() override {
        if (std::exchange(made, true))
            return;
        const auto component = engine::GameObject::Create("Made")->AddComponent<FsmComponent>();
        Probe(component->fsm().AddState("A"), "a");
        component->fsm().SetStartState("A");
    }
    bool made = false;
};

TEST(FsmRuntimeLifecycleTest, AMachineMadeDuringUpdateEntersItsStartStateInThatFrame) {
    FsmProbe::Register();
    Machine machine;
    machine.object->AddComponent<MachineMaker>();
    machine.world.Step();
    EXPECT_THAT(FsmProbe::journal, ElementsAreArray({"a enter"}));
    machine.world.Step();
    EXPECT_THAT(FsmProbe::journal, ElementsAreArray({"a enter", "a update"}));
}

// A machine that starts on an inactive object joins the update list when the object is activated;
// here an action of the only listed machine does that in its pass, so the list grows under the pass.
TEST(FsmRuntimeLifecycleTest, AMachineJoiningDuringThePassIsUpdatedFromTheNextFrame) {
    FsmProbe::Register();
    Machine first;
    const engine::Ref<engine::GameObject> other = engine::GameObject::Create("Other");
    Fsm& b = other->AddComponent<FsmComponent>()->fsm();
    // Entering B switches its own object off, so b starts but is not updated until a wakes it.
    Probe(b.AddState("B"), "b").duringEnter = [other] { other->SetActive(false); };
    b.SetStartState("B");
    FsmState& a = first.fsm().AddState("A");
    Probe(a, "a wakes").duringUpdate = [other] { other->SetActive(true); };
    Probe(a, "a later");
    first.fsm().SetStartState("A");

    // Frame 1 enters a and b, then updates a, which wakes b. Frame 2 updates a, then b.
    first.world.Step(2);

    EXPECT_THAT(FsmProbe::journal,
                ElementsAreArray({"a wakes enter", "a later enter", "b enter", "a wakes update",
                                  "a later update", "a wakes update", "a later update", "b update"}));
}

TEST(FsmRuntimeFailureTest, AnExceptionFromOnUpdateIsLoggedAndTheMachineRunsOn) {
    FsmProbe::Register();
    Machine machine;
    FsmState& a = machine.fsm().AddState("A");
    int updates = 0;
    Probe(a, "a").duringUpdate = [&updates] {
        // Only the first update throws. The journal line is written before the hook, so the failed
        // update is listed too.
        if (++updates == 1)
            throw std::runtime_error("update failed");
    };
    a.AddTransition("go", "B");
    Probe(machine.fsm().AddState("B"), "b");
    machine.fsm().SetStartState("A");

    machine.world.Step(2);
    machine.component->SendEvent("go");

    EXPECT_TRUE(machine.world.log().Contains(engine::LogLevel::Exception, "update failed"));
    EXPECT_THAT(FsmProbe::journal,
                ElementsAreArray({"a enter", "a update", "a update", "a exit", "b enter"}));
}

class FsmRuntimeTest : public testing::TestWithParam<RuntimeCase> {};

TEST_P(FsmRuntimeTest, FollowsTheRules) {
    const RuntimeCase& row = GetParam();
    FsmProbe::Register();
    Machine machine;
    row.build(machine.fsm());
    row.drive(machine);
    // The row that destroys the component leaves this reference null, and fsm() would go through
    // it.
    if (machine.component != nullptr) {
        EXPECT_EQ(machine.fsm().activeStateName(), row.activeState);
    }
    EXPECT_THAT(FsmProbe::journal, ElementsAreArray(row.journal));
    // Errors alone are counted: a warning, as in the loop row, does not fail a row.
    if (row.error != nullptr)
        EXPECT_TRUE(machine.world.log().Contains(engine::LogLevel::Error, row.error));
    else
        EXPECT_EQ(machine.world.log().Count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Machines, FsmRuntimeTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brenloch::test::fsm_test
