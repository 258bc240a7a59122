#include "platform/fsm/Fsm.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/ClearedOnReset.h"
#include "platform/core/loop/Time.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmUpdateList.h"

namespace engine {
namespace {

// The passes of OnEnter or OnUpdate calls running at a moment form a chain through the nested
// machines (an action's event can run another machine's pass). Keeping the chain here rather than a
// mark in each machine means an update writes no machine memory unless the machine changes state.
struct PassFrame {
    const Fsm* fsm;
    const PassFrame* outer;
};

const PassFrame* innermostPass = nullptr;

// The transitions of every machine in the current frame, and whether a line told of a stop or of a
// machine held back to the next frame: machines that copy themselves (a prefab whose machine spawns it
// again) stop together, and one line tells of it, as one tells of the machines held back.
struct FrameTransitions {
    int frame = -1;
    int count = 0;
    bool stopLogged = false;
    bool holdLogged = false;
};

FrameTransitions& ThisFrame() {
    static ClearedOnReset<FrameTransitions> transitions;
    FrameTransitions& now = *transitions;
    if (now.frame != Time::frameCount())
        now = {Time::frameCount(), 0, false, false};
    return now;
}

// Counts the changes of machines' places on the update list and of the list itself (Fsm::NoteChange,
// Fsm::NoteListChange): a plain pass compares it around each call rather than reading its machine.
std::uint64_t listChanges = 0;

// One link of the chain for as long as the scope lasts; the machine it marks can change, so that
// the update list's pass over its machines needs one link for all of them.
class PassScope {
public:
    explicit PassScope(const Fsm* fsm) : frame_{fsm, innermostPass} { innermostPass = &frame_; }
    ~PassScope() { innermostPass = frame_.outer; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

    void Mark(const Fsm* fsm) { frame_.fsm = fsm; }

private:
    PassFrame frame_;
};

// An action's OnUpdate reads its own settings, which lie past the base class, often in a cache line
// of their own; with the machines' actions scattered over the heap, the pass would wait for that line
// at every call. It is asked for a few machines early.
constexpr std::size_t kPrefetchAhead = 8;

void PrefetchSettings(const FsmUpdateList::Entry& place) {
    if (place.count != 0)
        __builtin_prefetch(reinterpret_cast<const char*>(place.first[0]) + sizeof(FsmStateAction));
}

}  // namespace

Fsm::Fsm(FsmComponent* owner) : owner_(owner), events_{kFinished}, eventNames_{kFinished} {}

Fsm::~Fsm() {
    FsmUpdateList::Remove(*this);
}

void Fsm::AddEvent(std::string_view name) {
    if (!name.empty() && eventNames_.emplace(name).second)
        events_.emplace_back(name);
}

void Fsm::ReserveStates(std::size_t count) {
    states_.reserve(count);
    stateByName_.reserve(count);
}

FsmState& Fsm::AddState(std::string name) {
    FsmState& added = *states_.emplace_back(std::make_unique<FsmState>(*this, std::move(name)));
    // A second state of a name stays out of the index: the name finds the first.
    stateByName_.emplace(added.name(), &added);
    return added;
}

FsmState* Fsm::FindState(std::string_view name) const {
    const auto found = stateByName_.find(name);
    return found != stateByName_.end() ? found->second : nullptr;
}

void Fsm::Clear() {
    name_.clear();
    variables_.Clear();
    events_ = {kFinished};
    eventNames_ = {kFinished};
    stateByName_.clear();
    states_.clear();
    startState_.clear();
}

GameObject* Fsm::gameObject() const {
    return owner_ != nullptr ? &owner_->gameObject() : nullptr;
}

Ref<GameObject> Fsm::GetOwnerDefaultTarget(const FsmOwnerDefault& target) const {
    if (target.ownerOption == FsmOwnerDefault::OwnerOption::UseOwner)
        return Ref<GameObject>(gameObject());
    return target.gameObject.Value();
}

const std::string& Fsm::activeStateName() const {
    static const std::string kNoState;
    return active_ != nullptr ? active_->name() : kNoState;
}

bool Fsm::running() const {
    return started_ && !stopped_ && (owner_ == nullptr || owner_->isActiveAndEnabled());
}

void Fsm::Start() {
    if (started_ || stopped_)
        return;
    started_ = true;
    FsmState* start = FindState(startState_);
    if (start == nullptr) {
        if (!startState_.empty())
            Debug::LogError(Describe() + ": no state '" + startState_ + "' to start in", gameObject());
        return;
    }
    Settle(start);
}

void Fsm::Update() {
    if (!running() || InPass())
        return;
    bool settle = false;
    {
        const PassScope pass(this);
        settle = RunUpdatePass();
    }
    if (settle)
        Settle(NextAfterPass());
}

// Inline, so that the calls within this file are not routed through the library's symbol table.
inline bool Fsm::InPass() const {
    for (const PassFrame* frame = innermostPass; frame != nullptr; frame = frame->outer) {
        if (frame->fsm == this)
            return true;
    }
    return false;
}

void Fsm::UpdateListed(const std::vector<FsmUpdateList::Entry>& machines) {
    // Frames normally start with no pass running; a frame run from inside one (a test driving the
    // loop from an action) leaves out the machines whose pass it interrupts.
    const bool insidePass = innermostPass != nullptr;
    PassScope pass(nullptr);
    const std::size_t count = machines.size();
    const FsmUpdateList::Entry* place = machines.data();
    for (std::size_t i = 0; i < count; ++i, ++place) {
        if (i + kPrefetchAhead < count)
            PrefetchSettings(place[kPrefetchAhead]);
        Fsm* const fsm = place->fsm;
        if (fsm == nullptr) [[unlikely]]
            continue;
        if (insidePass) [[unlikely]] {
            if (fsm->InPass())
                continue;
        }
        const std::uint64_t changesBefore = listChanges;
        try {
            // The mark stays until the next machine's: nothing runs between two updates.
            pass.Mark(fsm);
            if (fsm->UpdateFromPlace(*place)) [[unlikely]] {
                pass.Mark(nullptr);
                fsm->Settle(fsm->NextAfterPass());
            }
        } catch (...) {
            pass.Mark(nullptr);
            Debug::LogException(std::current_exception(), fsm->owner());
        }
        // The entries move only with a change the list counts (a machine joining can make it grow).
        if (listChanges != changesBefore) [[unlikely]]
            place = machines.data() + i;
    }
}

inline bool Fsm::UpdateFromPlace(const FsmUpdateList::Entry& entry) {
    // Most machines run a state of one action: its update is the pass's shortest path.
    if (entry.count == 1) [[likely]] {
        const std::uint64_t changesBefore = listChanges;
        FsmStateAction* const action = entry.first[0];
        const FsmState* const state = action->state_;
        if (!action->finished_)
            action->OnUpdate();
        if (listChanges == changesBefore) [[likely]]
            return false;
        return AfterPlainCallChanged(state, 1);
    }
    return entry.count != 0 ? RunPlainUpdatePass(entry) : RunUpdatePass();
}

inline bool Fsm::RunUpdatePass() {
    // A stopped machine has no active state.
    if (active_ == nullptr || changing_)
        return false;
    // The state it held at the cap chose its way already; its actions get no update more.
    if (resumeAt_ != nullptr)
        return true;
    return ContinueUpdatePass(active_, 0);
}

inline bool Fsm::RunPlainUpdatePass(const FsmUpdateList::Entry& entry) {
    // The place holds the same, where it was, for as long as the list counts no change.
    const std::uint64_t changesBefore = listChanges;
    const FsmState* const state = entry.first[0]->state_;
    const std::uint32_t count = entry.count;
    for (std::uint32_t i = 0; i < count; ++i) {
        FsmStateAction* action = i < FsmUpdateList::kListedActions ? entry.first[i] : activeActions_[i];
        if (!action->finished_)
            action->OnUpdate();
        if (listChanges != changesBefore) [[unlikely]]
            return AfterPlainCallChanged(state, i + 1);
    }
    // Plain still: nothing chosen and an action unfinished.
    return false;
}

bool Fsm::AfterPlainCallChanged(const FsmState* state, std::uint32_t next) {
    if (chosen_ != nullptr || active_ != state)
        return chosen_ != nullptr || AllActiveFinished();
    return ContinueUpdatePass(state, next);
}

bool Fsm::ContinueUpdatePass(const FsmState* state, std::uint32_t from) {
    FsmStateAction* const* const end = activeActions_ + activeCount_;
    for (FsmStateAction* const* action = activeActions_ + from; action < end; ++action) {
        if (!(*action)->finished_)
            (*action)->OnUpdate();
        if (chosen_ != nullptr || active_ != state) [[unlikely]]
            return chosen_ != nullptr || AllActiveFinished();
    }
    // The state is still the active one.
    return chosen_ != nullptr || unfinished_ == 0;
}

void Fsm::NoteChange() {
    FsmUpdateList::Refresh(*this);
    NoteListChange();
}

void Fsm::NoteListChange() {
    ++listChanges;
}

FsmUpdateList::Entry Fsm::UpdateEntry() {
    if (active_ == nullptr || changing_ || chosen_ != nullptr || resumeAt_ != nullptr || unfinished_ == 0)
        return {.fsm = this};
    FsmUpdateList::Entry entry{.fsm = this, .count = activeCount_};
    std::copy_n(activeActions_, std::min(activeCount_, FsmUpdateList::kListedActions), entry.first.begin());
    return entry;
}

void Fsm::RunEnterPass() {
    const FsmState* state = active_;
    const auto* actions = activeActions_;
    const std::uint32_t count = activeCount_;
    const PassScope pass(this);
    for (std::uint32_t i = 0; i < count; ++i) {
        actions[i]->OnEnter();
        if (chosen_ != nullptr || active_ != state)
            break;
    }
}

void Fsm::Stop() {
    if (stopped_)
        return;
    stopped_ = true;
    waiting_.clear();
    chosen_ = nullptr;
    resumeAt_ = nullptr;
    FsmState* leaving = active_;
    SetActive(nullptr);
    if (leaving != nullptr) {
        changing_ = true;
        for (const auto& action : leaving->actions())
            action->OnExit();
    }
    changing_ = false;
}

void Fsm::Event(const FsmEvent& event) {
    if (!event.IsNone())
        Event(event.name);
}

void Fsm::Event(std::string_view name) {
    if (name.empty() || !running())
        return;
    if (resumeAt_ != nullptr) {
        waiting_.emplace_back(name);
        return;
    }
    if (!changing_ && !InPass()) {
        Settle(TargetOf(name));
        return;
    }
    if (!changing_ && chosen_ == nullptr) {
        chosen_ = TargetOf(name);
        NoteChange();
        return;
    }
    waiting_.emplace_back(name);
}

void Fsm::Settle(FsmState* next) {
    for (;;) {
        while (next != nullptr && running()) {
            // Entering the start state is no transition; only changes out of a state count.
            if (active_ != nullptr && !CountTransition()) {
                resumeAt_ = next;
                NoteChange();
                return;
            }
            ChangeTo(*next);
            next = NextAfterPass();
        }
        if (waiting_.empty() || !running()) {
            waiting_.clear();
            return;
        }
        const std::string event = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        next = TargetOf(event);
    }
}

void Fsm::ChangeTo(FsmState& next) {
    changing_ = true;
    NoteChange();
    if (active_ != nullptr) {
        for (const auto& action : active_->actions())
            action->OnExit();
    }
    changing_ = false;
    if (!running()) {
        NoteChange();
        return;
    }
    ++activation_;
    for (const auto& action : next.actions())
        action->finished_ = false;
    unfinished_ = static_cast<std::uint32_t>(next.actions().size());
    SetActive(&next);
    RunEnterPass();
}

void Fsm::SetActive(FsmState* state) {
    active_ = state;
    moreActions_.clear();
    if (state == nullptr) {
        activeActions_ = nullptr;
        activeCount_ = 0;
        NoteChange();
        return;
    }
    const auto& actions = state->actions();
    activeCount_ = static_cast<std::uint32_t>(actions.size());
    FsmStateAction** listed = inlineActions_.data();
    if (actions.size() > kInlineActions) {
        moreActions_.resize(actions.size());
        listed = moreActions_.data();
    }
    std::transform(actions.begin(), actions.end(), listed, [](const auto& action) { return action.get(); });
    activeActions_ = listed;
    NoteChange();
}

FsmState* Fsm::NextAfterPass() {
    if (!running())
        return nullptr;
    if (resumeAt_ != nullptr) {
        FsmState* next = std::exchange(resumeAt_, nullptr);
        NoteChange();
        return next;
    }
    if (chosen_ != nullptr) {
        FsmState* next = std::exchange(chosen_, nullptr);
        NoteChange();
        return next;
    }
    if (AllActiveFinished())
        return TargetOf(kFinished);
    return nullptr;
}

FsmState* Fsm::TargetOf(std::string_view event) const {
    const std::string* to = active_ != nullptr ? active_->TargetOn(event) : nullptr;
    if (to == nullptr)
        return nullptr;
    FsmState* target = FindState(*to);
    if (target == nullptr)
        Debug::LogError(Describe() + ", state '" + active_->name() + "': event '" + std::string(event) +
                            "' leads to the missing state '" + *to + "'",
                        gameObject());
    return target;
}

bool Fsm::CountTransition() {
    if (Time::frameCount() != countedFrame_) {
        countedFrame_ = Time::frameCount();
        transitionsThisFrame_ = 0;
    }
    FrameTransitions& frame = ThisFrame();
    if (++frame.count > kMaxTransitionsPerFrameInAll) {
        if (!std::exchange(frame.stopLogged, true))
            Debug::LogError(Describe() + ": more than " + std::to_string(kMaxTransitionsPerFrameInAll) +
                                " transitions of all machines in one frame; stopped in state '" +
                                activeStateName() + "' (other machines stopped in this frame are not named)",
                            gameObject());
        Stop();
        return false;
    }
    if (++transitionsThisFrame_ <= kMaxTransitionsPerFrame)
        return true;
    if (!std::exchange(capWarned_, true) && !std::exchange(frame.holdLogged, true))
        Debug::LogWarning(Describe() + ": more than " + std::to_string(kMaxTransitionsPerFrame) +
                              " transitions in one frame; goes on from state '" + activeStateName() +
                              "' in the next frame",
                          gameObject());
    return false;
}

std::string Fsm::Describe() const {
    std::string text = "state machine '" + name_ + "'";
    if (GameObject* object = gameObject())
        text += " on '" + object->name() + "'";
    return text;
}

}  // namespace engine
