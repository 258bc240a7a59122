#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmState.h"
#include "platform/fsm/FsmUpdateList.h"
#include "platform/fsm/FsmVariables.h"

namespace engine {

class FsmComponent;
class GameObject;

// A finite-state machine: a name, variables, events, states and the state it starts in. It lives in
// an FsmComponent (its Owner) and runs from the component's Start and Update:
// - the start state is entered at Start; entering clears the actions' finished flags and calls OnEnter
//   on each in order, Update calls OnUpdate on each unfinished one; in either pass, an event that makes
//   a transition during a call ends the pass after that call, and a pass that leaves every action
//   finished delivers FINISHED;
// - leaving a state calls OnExit on all its actions; a transition to the same state enters it again;
// - events go to the active state and are ignored when it has no transition for them. An event from
//   outside the machine's own work (another machine, a UI callback, a routine) is handled at once;
//   events raised while the machine changes state (in an OnExit, or after a pass already chose its
//   transition) wait in order until the change is done;
// - after kMaxTransitionsPerFrame transitions in one frame the machine breaks out of its loop: the next
//   transition waits for the machine's update in the next frame (events that come meanwhile wait behind
//   it), so a FINISHED loop cannot hang the game and a long chain of states still runs to its end. The
//   first time, a warning names the machine and its state, unless another machine's came in that frame;
// - a transition past kMaxTransitionsPerFrameInAll of every machine in the frame stops its machine, so
//   that machines that copy their object on every transition cannot hang the game; the first machine a
//   frame stops is named in an error with its state.
class Fsm {
public:
    static constexpr const char* kFinished = "FINISHED";
    static constexpr int kMaxTransitionsPerFrame = 1000;
    static constexpr int kMaxTransitionsPerFrameInAll = 100'000;

    explicit Fsm(FsmComponent* owner = nullptr);
    ~Fsm();
    Fsm(const Fsm&) = delete;
    Fsm& operator=(const Fsm&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    FsmVariables& variables() { return variables_; }
    const FsmVariables& variables() const { return variables_; }

    // The machine's events, FINISHED first.
    const std::vector<std::string>& events() const { return events_; }
    void AddEvent(std::string_view name);

    // Room for `count` states in all, so that adding them grows neither the list nor its index.
    void ReserveStates(std::size_t count);
    FsmState& AddState(std::string name);
    FsmState* FindState(std::string_view name) const;
    const std::vector<std::unique_ptr<FsmState>>& states() const { return states_; }
    const std::string& startState() const { return startState_; }
    void SetStartState(std::string name) { startState_ = std::move(name); }
    // Empties the machine (its data, not its owner); only before it starts.
    void Clear();

    FsmComponent* owner() const { return owner_; }
    // The owner's game object; nullptr without an owner.
    GameObject* gameObject() const;
    // The owner target: the machine's own game object, or the value of the setting's variable.
    Ref<GameObject> GetOwnerDefaultTarget(const FsmOwnerDefault& target) const;

    FsmState* activeState() const { return active_; }
    // The active state's name; empty when no state is active.
    const std::string& activeStateName() const;
    // Running: started, not stopped, and its component enabled and active.
    bool running() const;
    bool stopped() const { return stopped_; }
    unsigned activationNumber() const { return activation_; }

    void Start();
    // One frame of the machine; nothing unless it is running. A machine of a running component gets it
    // from the FsmUpdateList.
    void Update();
    // Leaves the active state (its OnExit) and stops for good.
    void Stop();

    void Event(const FsmEvent& event);
    void Event(std::string_view name);

private:
    friend class FsmUpdateList;
    friend class FsmStateAction;
    // Whether a pass of this machine's OnEnter or OnUpdate calls is running.
    bool InPass() const;
    // One frame's update of the listed machines, in order (empty places are skipped). An exception
    // from a machine's update is logged with its component and the others still update.
    static void UpdateListed(const std::vector<FsmUpdateList::Entry>& machines);
    // Runs OnUpdate over the active state's unfinished actions, ending after a call that chose a
    // transition; true when the pass chose one or left every action finished. Nothing for a machine
    // without an active state or leaving one.
    bool RunUpdatePass();
    // The same for a plain machine from its place on the update list: the machine's own fields are
    // read only for the actions past those its place lists, or once a call has changed a machine's
    // place or the list.
    bool RunPlainUpdatePass(const FsmUpdateList::Entry& entry);
    // The update pass of a listed machine, from what its place holds.
    bool UpdateFromPlace(const FsmUpdateList::Entry& entry);
    // Goes on with the pass over `state`, the active one, at its action `from`.
    bool ContinueUpdatePass(const FsmState* state, std::uint32_t from);
    // The rest of a plain pass over `state` once a call has changed a place or the list; `next` is the
    // action after the call's.
    bool AfterPlainCallChanged(const FsmState* state, std::uint32_t next);
    // What the machine's place on the update list holds now.
    FsmUpdateList::Entry UpdateEntry();
    // After a change of what the place holds (the active state, a change under way or chosen, the
    // unfinished count reaching zero): the place follows, and a plain pass under way hears of it.
    void NoteChange();
    // Tells a plain pass under way that the list changed (a place emptied, one added, the list moved).
    static void NoteListChange();

    // Enters `next` and follows the transitions that result, then the waiting events, until the
    // machine is idle.
    void Settle(FsmState* next);
    void ChangeTo(FsmState& next);
    // Runs OnEnter over the active state's actions, ending after a call that chose a transition.
    void RunEnterPass();
    void SetActive(FsmState* state);
    bool AllActiveFinished() const { return active_ != nullptr && unfinished_ == 0; }
    // Counts an active action's finish (each action once per activation).
    void CountFinish() {
        if (--unfinished_ == 0)
            NoteChange();
    }
    // The state a finished pass leads to: its chosen transition, else FINISHED's when all finished.
    FsmState* NextAfterPass();
    FsmState* TargetOf(std::string_view event) const;
    bool CountTransition();
    std::string Describe() const;

    // How many actions of the active state are kept inside the machine itself.
    static constexpr std::size_t kInlineActions = 4;

    // The fields every Update reads fill the machine's first cache line: with the active state's
    // actions listed here, an Update reads the machine and its actions and nothing else.
    alignas(64) FsmState* active_ = nullptr;
    FsmStateAction* const* activeActions_ = nullptr;
    std::uint32_t activeCount_ = 0;
    // How many of the active actions have not finished in this activation.
    std::uint32_t unfinished_ = 0;
    // Leaving a state: its actions' OnExit calls are running.
    bool changing_ = false;
    bool stopped_ = false;
    FsmState* chosen_ = nullptr;
    // The transition that the cap held back to the next frame.
    FsmState* resumeAt_ = nullptr;
    std::array<FsmStateAction*, kInlineActions> inlineActions_{};
    // The active state's actions when it has more than kInlineActions.
    std::vector<FsmStateAction*> moreActions_;
    FsmComponent* owner_;
    bool started_ = false;
    unsigned activation_ = 0;

    // The machine's place on the update list; -1 off it.
    int updateSlot_ = -1;
    std::vector<std::string> waiting_;
    int transitionsThisFrame_ = 0;
    int countedFrame_ = -1;
    bool capWarned_ = false;
    std::string name_;
    FsmVariables variables_;
    std::vector<std::string> events_;
    std::unordered_set<std::string> eventNames_;
    std::vector<std::unique_ptr<FsmState>> states_;
    // The states by name, viewing the names the states hold.
    std::unordered_map<std::string_view, FsmState*> stateByName_;
    std::string startState_;
};

}  // namespace engine
