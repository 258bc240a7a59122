#pragma once

#include <vector>

#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Ray.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// A camera: the projection of the world onto the screen, seen from its game object. It looks along
// its transform's forward axis (+z); its view space is right-handed and looks down -z, and its
// projection maps the view volume onto the cube -1..1. Screen points are in pixels from the
// bottom-left corner of the screen, viewport points run 0..1 over it; the z of both is the distance
// in world units in front of the camera. The camera covers the whole screen.
class Camera final : public Behaviour {
public:
    ENGINE_REFLECTED(Camera);

    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera (in creation order) on an active game object tagged "MainCamera";
    // empty when there is none.
    static Ref<Camera> main();
    // Every enabled camera on an active game object, in creation order.
    static std::vector<Ref<Camera>> allCameras();

    // Vertical field of view in degrees, for perspective projection.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the height of the view volume in world units, for orthographic projection.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    // Width over height: the screen's unless set; ResetAspect goes back to the screen's.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectOverride_ = 0.0f; }
    // Drawing order: higher depth draws later.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    // The ray from the near plane through the point (its z is ignored).
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

private:
    Vector3 ScreenToViewport(const Vector3& position) const;
    // The view-space points on the near and far planes that the viewport point projects from.
    std::pair<Vector3, Vector3> ViewSpaceSegment(const Vector3& viewport) const;

    void EngineEnabled() override;
    void EngineDisabled() override;

    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float aspectOverride_ = 0.0f;
    float depth_ = 0.0f;
};

}  // namespace engine
