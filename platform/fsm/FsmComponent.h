#pragma once

#include <string>
#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/Fsm.h"

namespace engine {

// The component that owns and runs one state machine; an object may carry several. The machine starts
// at Start and then runs every frame from the FsmUpdateList while the component runs; a disabled
// component's machine gets no updates and no events, and destroying the component leaves the active
// state (its OnExit) and stops the machine.
class FsmComponent : public MonoBehaviour {
public:
    ENGINE_REFLECTED(FsmComponent);

    FsmComponent() = default;

    Fsm& fsm() { return fsm_; }
    const Fsm& fsm() const { return fsm_; }
    const std::string& fsmName() const { return fsm_.name(); }
    FsmVariables& fsmVariables() { return fsm_.variables(); }
    // Callable by name, so UI events can send a machine events.
    void SendEvent(const std::string& name) { fsm_.Event(name); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Fsm fsm_{this};
    bool started_ = false;
};

}  // namespace engine
