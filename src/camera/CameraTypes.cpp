/*
 * Ties each camera component class to the string by which the engine's type registry knows it,
 * covering following, free flight, touch control, picking and a sample. The one function keeps no
 * state of its own, so its whole effect lies in the registry. BrenlochRegisterTypes calls it last
 * of the game's registrations, before the first scene loads.
 */
#include "src/camera/CameraTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/camera/follow/FollowCamera.h"
#include "src/camera/follow/FreeFlyCamera.h"
#include "src/camera/follow/LookActionPair.h"
#include "src/camera/follow/ViewPivotCamera.h"
#include "src/camera/picking/CameraAreaOffset.h"
#include "src/camera/picking/PickDragController.h"
#include "src/camera/samples/TouchCameraSample.h"
#include "src/camera/touch/CameraAreaFromCollider.h"
#include "src/camera/touch/CameraFlyTo.h"
#include "src/camera/touch/PickableItem.h"
#include "src/camera/touch/TouchCameraController.h"
#include "src/camera/touch/TouchGestureReader.h"
#include "src/camera/touch/TouchSuspendTrigger.h"
#include "src/camera/touch/UiTouchBlocker.h"

namespace brenloch {

void RegisterCameraTypes() {
    // The string is a key apart from the C++ class name. A class can be renamed freely while its
    // string stays, but a changed string no longer matches the scenes and prefabs that hold the
    // old one.
    engine::RegisterType<FollowCamera>("FollowCamera");
    engine::RegisterType<FreeFlyCamera>("FreeFlyCamera");
    engine::RegisterType<ViewPivotCamera>("ViewPivotCamera");
    engine::RegisterType<LookActionPair>("LookActionPair");
    engine::RegisterType<TouchGestureReader>("TouchGestureReader");
    engine::RegisterType<TouchCameraController>("TouchCameraController");
    engine::RegisterType<PickDragController>("PickDragController");
    engine::RegisterType<CameraAreaOffset>("CameraAreaOffset");
    engine::RegisterType<PickableItem>("PickableItem");
    engine::RegisterType<CameraFlyTo>("CameraFlyTo");
    engine::RegisterType<UiTouchBlocker>("UiTouchBlocker");
    engine::RegisterType<TouchSuspendTrigger>("TouchSuspendTrigger");
    engine::RegisterType<CameraAreaFromCollider>("CameraAreaFromCollider");
    engine::RegisterType<TouchCameraSample>("TouchCameraSample");
}

}  // namespace brenloch
