#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

class TouchCameraController;

// Shifts a touch camera's allowed area by this object's x and y once it starts, and sets the camera's
// ground from its z (scaled by 1.5 above zero, 0.4 below).
class CameraAreaOffset : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CameraAreaOffset);

    engine::Ref<engine::Transform> offsetTransform;
    engine::Ref<TouchCameraController> cameraController;

protected:
    void Start() override;
};

}  // namespace brenloch
