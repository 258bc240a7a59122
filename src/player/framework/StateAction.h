#pragma once

#include <memory>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/framework/StateContext.h"

namespace brenloch {

class SelectableState;

// Something a character does on top of its current state, one at a time per StateSelector. It may only
// start during one of its allowed states, and while it runs the selector newly selects only those
// states. Derived actions fill in the start test, the tick, the beginning and the end.
class StateAction : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(StateAction);

    // Whether the action could start now; asked before AllowsState.
    virtual bool CanStart() = 0;
    // Runs on every selector refresh while the action runs.
    virtual void Tick() = 0;

    void Begin();
    void End();
    // Whether the state is one of the allowed states; an empty entry matches an empty state.
    bool AllowsState(const engine::Ref<SelectableState>& state) const;

    const std::vector<engine::Ref<SelectableState>>& allowedStates() const { return allowedStates_; }
    void SetAllowedStates(std::vector<engine::Ref<SelectableState>> states) {
        allowedStates_ = std::move(states);
    }
    bool isRunning() const { return isRunning_; }
    void SetIsRunning(bool running) { isRunning_ = running; }
    const engine::Ref<SelectableState>& state() const { return state_; }
    void SetState(engine::Ref<SelectableState> state) { state_ = std::move(state); }
    const std::shared_ptr<StateContext>& context() const { return context_; }
    void SetContext(std::shared_ptr<StateContext> context) { context_ = std::move(context); }
    float startedAt() const { return startedAt_; }
    float endedAt() const { return endedAt_; }

    engine::MulticastEvent<> Ended;

protected:
    StateAction() = default;

    virtual void OnBegin() = 0;
    virtual void OnEnd() = 0;

private:
    std::vector<engine::Ref<SelectableState>> allowedStates_;
    bool isRunning_ = false;
    std::shared_ptr<StateContext> context_ = std::make_shared<StateContext>();
    engine::Ref<SelectableState> state_;
    float startedAt_ = 0.0f;
    float endedAt_ = 0.0f;
};

}  // namespace brenloch
