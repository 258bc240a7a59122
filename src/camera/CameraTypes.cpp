#include "src/camera/CameraTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/camera/follow/FollowCamera.h"
#include "src/camera/follow/FreeFlyCamera.h"
#include "src/camera/follow/LookActionPair.h"
#include "src/camera/follow/ViewPivotCamera.h"

namespace brenloch {

void RegisterCameraTypes() {
    engine::RegisterType<FollowCamera>("FollowCamera");
    engine::RegisterType<FreeFlyCamera>("FreeFlyCamera");
    engine::RegisterType<ViewPivotCamera>("ViewPivotCamera");
    engine::RegisterType<LookActionPair>("LookActionPair");
}

}  // namespace brenloch
