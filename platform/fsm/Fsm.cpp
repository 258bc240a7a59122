#include "platform/fsm/Fsm.h"

#include <algorithm>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmUpdateList.h"

namespace engine {

Fsm::Fsm(FsmComponent* owner) : owner_(owner), events_{kFinished} {}

Fsm::~Fsm() {
    FsmUpdateList::Remove(*this);
}

void Fsm::AddEvent(std::string_view name) {
    if (!name.empty() && std::find(events_.begin(), events_.end(), name) == events_.end())
        events_.emplace_back(name);
}

FsmState& Fsm::AddState(std::string name) {
    return *states_.emplace_back(std::make_unique<FsmState>(*this, std::move(name)));
}

FsmState* Fsm::FindState(std::string_view name) const {
    for (const auto& state : states_) {
        if (state->name() == name)
            return state.get();
    }
    return nullptr;
}

void Fsm::Clear() {
    name_.clear();
    variables_.Clear();
    events_ = {kFinished};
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
    if (running())
        UpdateRunning();
}

void Fsm::Stop() {
    if (stopped_)
        return;
    stopped_ = true;
    waiting_.clear();
    chosen_ = nullptr;
    FsmState* leaving = active_;
    SetActive(nullptr);
    if (leaving != nullptr) {
        phase_ = Phase::Changing;
        for (const auto& action : leaving->actions())
            action->OnExit();
    }
    phase_ = Phase::Idle;
}

void Fsm::Event(const FsmEvent& event) {
    if (!event.IsNone())
        Event(event.name);
}

void Fsm::Event(std::string_view name) {
    if (name.empty() || !running())
        return;
    switch (phase_) {
        case Phase::Idle:
            Settle(TargetOf(name));
            return;
        case Phase::Pass:
            if (chosen_ == nullptr) {
                chosen_ = TargetOf(name);
                return;
            }
            break;
        case Phase::Changing:
            break;
    }
    waiting_.emplace_back(name);
}

void Fsm::Settle(FsmState* next) {
    for (;;) {
        while (next != nullptr && running()) {
            if (!CountTransition())
                return;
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
    phase_ = Phase::Changing;
    if (active_ != nullptr) {
        for (const auto& action : active_->actions())
            action->OnExit();
    }
    phase_ = Phase::Idle;
    if (!running())
        return;
    SetActive(&next);
    ++activation_;
    for (const auto& action : next.actions())
        action->finished_ = false;
    RunPass([](FsmStateAction& action) { action.OnEnter(); });
}

void Fsm::SetActive(FsmState* state) {
    active_ = state;
    moreActions_.clear();
    if (state == nullptr) {
        activeActions_ = nullptr;
        activeCount_ = 0;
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
}

FsmState* Fsm::NextAfterPass() {
    if (!running())
        return nullptr;
    if (chosen_ != nullptr)
        return std::exchange(chosen_, nullptr);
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
    if (++transitionsThisFrame_ <= kMaxTransitionsPerFrame)
        return true;
    Debug::LogError(Describe() + ": more than " + std::to_string(kMaxTransitionsPerFrame) +
                        " transitions in one frame; stopped in state '" + activeStateName() + "'",
                    gameObject());
    Stop();
    return false;
}

std::string Fsm::Describe() const {
    std::string text = "state machine '" + name_ + "'";
    if (GameObject* object = gameObject())
        text += " on '" + object->name() + "'";
    return text;
}

}  // namespace engine
