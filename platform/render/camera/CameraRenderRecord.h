#pragma once

#include "platform/core/math/Matrix4x4.h"
#include "platform/core/object/Ref.h"

namespace engine {

class Camera;
class RenderTexture;

// What one headless camera render would have drawn with: the camera, its matrices and culling mask,
// the texture it drew into (none for the screen) and whether culling was inverted.
struct CameraRenderRecord {
    Ref<Camera> camera;
    Matrix4x4 worldToCameraMatrix;
    Matrix4x4 projectionMatrix;
    int cullingMask = 0;
    Ref<RenderTexture> targetTexture;
    bool invertCulling = false;
};

}  // namespace engine
