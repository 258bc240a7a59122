#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Ray.h"
#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/camera/CameraClearFlags.h"
#include "platform/render/camera/CameraRenderRecord.h"
#include "platform/render/camera/DepthTextureMode.h"
#include "platform/render/camera/RenderingPath.h"

namespace engine {

class Renderer;
class RenderTexture;

// A camera: the projection of the world onto the screen, seen from its game object. It looks along
// its transform's forward axis (+z); its view space is right-handed and looks down -z, and its
// projection maps the view volume onto the cube -1..1. Screen points are in pixels from the
// bottom-left corner of the screen, viewport points run 0..1 over the camera's rect on it; the z of both
// is the distance in world units in front of the camera. The camera covers its rect of the screen, or of
// its target texture.
//
// Headless runs draw nothing: Render goes through what a render would reach (the messages to the objects
// in view) and records what it would have drawn with.
class Camera final : public Behaviour {
public:
    ENGINE_REFLECTED(Camera);

    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera (in creation order) on an active game object tagged "MainCamera";
    // empty when there is none.
    static Ref<Camera> main();
    // Every enabled camera on an active game object, in creation order.
    static std::vector<Ref<Camera>> allCameras();
    // The camera whose Render is running; empty outside a render.
    static Ref<Camera> current();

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
    // Width over height: that of its rect on the screen (or target texture) unless set; ResetAspect goes
    // back to that.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectOverride_ = 0.0f; }
    // Drawing order: higher depth draws later.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // The part of the screen (or target texture) drawn into, as fractions of it from the bottom-left
    // corner; the whole of it unless set. Parts outside 0..1 are cut off when drawing.
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& rect) { rect_ = rect; }
    // The size of the target texture, or of the screen without one.
    int pixelWidth() const;
    int pixelHeight() const;

    // Layers drawn: bit n draws the objects of layer n. Everything unless set.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // The texture drawn into; the screen when empty.
    const Ref<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(Ref<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    // The colour cleared to with CameraClearFlags::SolidColor.
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    RenderingPath renderingPath() const { return renderingPath_; }
    void SetRenderingPath(RenderingPath path) { renderingPath_ = path; }
    DepthTextureMode depthTextureMode() const { return depthTextureMode_; }
    void SetDepthTextureMode(DepthTextureMode mode) { depthTextureMode_ = mode; }

    // From the lens settings, or the matrix set until ResetProjectionMatrix.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& projection) { projectionOverride_ = projection; }
    void ResetProjectionMatrix() { projectionOverride_.reset(); }
    // From the transform, or the matrix set until ResetWorldToCameraMatrix.
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& worldToCamera) { worldToCameraOverride_ = worldToCamera; }
    void ResetWorldToCameraMatrix() { worldToCameraOverride_.reset(); }
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

    // Renders once, also while disabled: with current() set to this camera, sends OnWillRenderObject
    // (RenderMessages) to the objects of the enabled renderers in its view volume and culling mask, then
    // adds a record of the render (renderRecords).
    void Render();
    // The latest renders, oldest first (at most RenderState::kMaxRenderRecords); an engine reset clears them.
    static const std::deque<CameraRenderRecord>& renderRecords();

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
    // The enabled renderers on active objects that the view volume and the culling mask take in.
    std::vector<Ref<Renderer>> RenderersInView() const;

    void EngineEnabled() override;
    void EngineDisabled() override;

    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float aspectOverride_ = 0.0f;
    float depth_ = 0.0f;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    int cullingMask_ = ~0;
    Ref<RenderTexture> targetTexture_;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 0.0f};
    RenderingPath renderingPath_ = RenderingPath::UsePlayerSettings;
    DepthTextureMode depthTextureMode_ = DepthTextureMode::None;
    std::optional<Matrix4x4> projectionOverride_;
    std::optional<Matrix4x4> worldToCameraOverride_;
};

}  // namespace engine
