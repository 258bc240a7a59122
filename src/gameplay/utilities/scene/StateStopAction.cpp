/*
 * Climbs a fixed number of parents from the given object and deactivates the movement state found
 * there, keeping no state in the asset.
 */
#include "src/gameplay/utilities/scene/StateStopAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/states/movement/GroundMoveState.h"

namespace brenloch {

void StateStopAction::Reflect(engine::TypeBuilder<StateStopAction>&) {}
ENGINE_REFLECTION(StateStopAction);

void StateStopAction::Apply(engine::GameObject& object, int) const {
    engine::Transform* owner = &object.transform();
    // From Player/Body/Hand the climb goes to Body, then Player. It stops early past a root, and
    // then nothing is done.
    for (int level = 0; level < kLevelsUp && owner != nullptr; ++level)
        owner = owner->parent();
    if (owner == nullptr)
        return;
    if (const engine::Ref<GroundMoveState> state = owner->gameObject().GetComponent<GroundMoveState>())
        state->Deactivate();
}

int StateStopAction::GetValue(int context) const {
    return context;
}

}  // namespace brenloch
