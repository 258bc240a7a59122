#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Hands game objects between machines by name through one table shared by every instance for the whole run
// (cleared only when the engine is reset). operation 0 sets key to gameObject's value (none included), 1
// gets it into gameObject (notFoundEvent for a key not in the table; a destroyed entry reads as none and
// sends nothing), 2 removes the key, 3 clears the table; an empty key does nothing, not even a clear. Keys
// compare exactly. Optionally every frame.
class GameObjectRegistryAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(GameObjectRegistryAction);

    int operation = 0;
    engine::FsmString key;
    engine::FsmGameObject gameObject;
    engine::FsmEvent notFoundEvent;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

    enum class RegistryOperation { Set = 0, Get = 1, Remove = 2, Clear = 3 };

private:
    void Run();
};

}  // namespace brenloch
