/*
 * Ties each player component class to a fixed string in the engine's type registry. The calls are
 * independent of one another: no line uses the result of an earlier one. Each class included from
 * the player folders is registered exactly once, under a string equal to its class name.
 */
#include "src/player/PlayerTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/player/body/AnimationEventRelay.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/GroundCheck.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/body/PlayerTriggerRelay.h"
#include "src/player/camera/CameraLookInput.h"
#include "src/player/camera/CameraRig.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/controls/TouchDragArea.h"
#include "src/player/framework/SelectableState.h"
#include "src/player/framework/StateAction.h"
#include "src/player/framework/StateSelector.h"
#include "src/player/input/InputReader.h"
#include "src/player/joystick/DynamicJoystick.h"
#include "src/player/joystick/FixedJoystick.h"
#include "src/player/joystick/FloatingJoystick.h"
#include "src/player/joystick/HoldButton.h"
#include "src/player/joystick/JoystickBallExample.h"
#include "src/player/joystick/JoystickSettingsExample.h"
#include "src/player/joystick/SwitchableJoystick.h"
#include "src/player/motor/MovementMotor.h"
#include "src/player/ride/BounceTween.h"
#include "src/player/ride/SplineRide.h"
#include "src/player/states/PlayerBodyState.h"
#include "src/player/states/actions/EffectActionState.h"
#include "src/player/states/actions/ThrowState.h"
#include "src/player/states/harm/HurtState.h"
#include "src/player/states/harm/KnockedOutState.h"
#include "src/player/states/harm/WaterFallState.h"
#include "src/player/states/jumping/AirborneState.h"
#include "src/player/states/jumping/DiveSlamState.h"
#include "src/player/states/jumping/GlideState.h"
#include "src/player/states/jumping/JumpLaunchState.h"
#include "src/player/states/jumping/JumpState.h"
#include "src/player/states/movement/DashState.h"
#include "src/player/states/movement/ForwardMoveState.h"
#include "src/player/states/movement/GroundMoveState.h"
#include "src/player/states/movement/SphereProbeMoveState.h"
#include "src/player/states/traversal/HoldPoint.h"
#include "src/player/states/traversal/HoldPointTraverseState.h"
#include "src/player/states/traversal/HomingUseState.h"
#include "src/player/states/traversal/LedgeClimbState.h"
#include "src/player/states/traversal/RideSeatState.h"
#include "src/player/states/traversal/RopeSwingState.h"

namespace brenloch {

// Adding a component takes both an include above and a line here. Leaving the line out still
// compiles; the class is then just not named by this function.
void RegisterPlayerTypes() {
    // The strings are separate from the C++ names, so renaming a class does not change them.
    // Scenes and prefabs refer to the string, so changing one means changing that data with it.
    engine::RegisterType<StateSelector>("StateSelector");
    // ActingStates recognises states by their C++ class through dynamic_cast, not by these
    // strings, so its tests do not depend on what is registered here.
    engine::RegisterType<SelectableState>("SelectableState");
    engine::RegisterType<StateAction>("StateAction");
    engine::RegisterType<InputReader>("InputReader");
    engine::RegisterType<GroundCheck>("GroundCheck");
    // This string names the component only. The methods that can be reached by name, such as
    // SetSpeed and QueueStatePlay, are listed in the relay's own Reflect.
    engine::RegisterType<AnimatorRelay>("AnimatorRelay");
    // Animation clips depend on the method names Event1 to Event8 from the relay's Reflect, which
    // stay the same whatever string stands here.
    engine::RegisterType<AnimationEventRelay>("AnimationEventRelay");
    engine::RegisterType<PlayerBody>("PlayerBody");
    engine::RegisterType<PlayerTriggerRelay>("PlayerTriggerRelay");
    engine::RegisterType<MovementMotor>("MovementMotor");
    engine::RegisterType<JumpState>("JumpState");
    engine::RegisterType<ForwardMoveState>("ForwardMoveState");
    engine::RegisterType<SplineRide>("SplineRide");
    engine::RegisterType<BounceTween>("BounceTween");
    engine::RegisterType<AirborneState>("AirborneState");
    engine::RegisterType<DashState>("DashState");
    engine::RegisterType<DiveSlamState>("DiveSlamState");
    engine::RegisterType<GlideState>("GlideState");
    engine::RegisterType<HoldPointTraverseState>("HoldPointTraverseState");
    engine::RegisterType<HomingUseState>("HomingUseState");
    engine::RegisterType<JumpLaunchState>("JumpLaunchState");
    engine::RegisterType<LedgeClimbState>("LedgeClimbState");
    engine::RegisterType<PlayerBodyState>("PlayerBodyState");
    engine::RegisterType<RideSeatState>("RideSeatState");
    engine::RegisterType<RopeSwingState>("RopeSwingState");
    engine::RegisterType<WaterFallState>("WaterFallState");
    engine::RegisterType<KnockedOutState>("KnockedOutState");
    engine::RegisterType<HurtState>("HurtState");
    engine::RegisterType<SphereProbeMoveState>("SphereProbeMoveState");
    engine::RegisterType<GroundMoveState>("GroundMoveState");
    engine::RegisterType<EffectActionState>("EffectActionState");
    engine::RegisterType<ThrowState>("ThrowState");
    engine::RegisterType<FixedJoystick>("FixedJoystick");
    engine::RegisterType<FloatingJoystick>("FloatingJoystick");
    engine::RegisterType<DynamicJoystick>("DynamicJoystick");
    engine::RegisterType<SwitchableJoystick>("SwitchableJoystick");
    engine::RegisterType<HoldButton>("HoldButton");
    engine::RegisterType<JoystickBallExample>("JoystickBallExample");
    engine::RegisterType<JoystickSettingsExample>("JoystickSettingsExample");
    engine::RegisterType<SceneReferences>("SceneReferences");
    engine::RegisterType<TouchDragArea>("TouchDragArea");
    // Registered apart from HoldPointTraverseState, whose name begins the same way; the two
    // strings must stay distinct for each to name one class.
    engine::RegisterType<HoldPoint>("HoldPoint");
    engine::RegisterType<CameraLookInput>("CameraLookInput");
    engine::RegisterType<CameraRig>("CameraRig");
}

}  // namespace brenloch
