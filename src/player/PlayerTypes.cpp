#include "src/player/PlayerTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/player/body/AnimationEventRelay.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/GroundCheck.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/body/PlayerTriggerRelay.h"
#include "src/player/framework/SelectableState.h"
#include "src/player/framework/StateAction.h"
#include "src/player/framework/StateSelector.h"
#include "src/player/input/InputReader.h"
#include "src/player/motor/MovementMotor.h"
#include "src/player/states/ForwardMoveState.h"
#include "src/player/states/JumpState.h"

namespace brenloch {

void RegisterPlayerTypes() {
    engine::RegisterType<StateSelector>("StateSelector");
    engine::RegisterType<SelectableState>("SelectableState");
    engine::RegisterType<StateAction>("StateAction");
    engine::RegisterType<InputReader>("InputReader");
    engine::RegisterType<GroundCheck>("GroundCheck");
    engine::RegisterType<AnimatorRelay>("AnimatorRelay");
    engine::RegisterType<AnimationEventRelay>("AnimationEventRelay");
    engine::RegisterType<PlayerBody>("PlayerBody");
    engine::RegisterType<PlayerTriggerRelay>("PlayerTriggerRelay");
    engine::RegisterType<MovementMotor>("MovementMotor");
    engine::RegisterType<JumpState>("JumpState");
    engine::RegisterType<ForwardMoveState>("ForwardMoveState");
}

}  // namespace brenloch
