/*
 * Converts points between world, viewport and screen space, finds the renderers a camera sees and
 * records each render. The conversions all rest on projectionMatrix and worldToCameraMatrix, where
 * a matrix set by hand takes precedence over the camera's own settings. Enabled cameras stand in
 * one list ordered by creation, which main and allCameras read. Render draws nothing: it notifies
 * the objects in view while the camera is the current one, then adds a record to the shared
 * RenderState.
 */
#include "platform/render/camera/Camera.h"

#include <algorithm>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/app/Screen.h"
#include "platform/core/math/Vector4.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/GL.h"
#include "platform/render/RenderState.h"
#include "platform/render/camera/GeometryUtility.h"
#include "platform/render/camera/RenderMessages.h"
#include "platform/render/materials/RenderTexture.h"
#include "platform/render/renderers/Renderer.h"

namespace engine {
namespace {

// The limits keep the angle above 0 and below 180 degrees, where a perspective projection breaks
// down.
constexpr float kMinimumFieldOfView = 0.00001f;
constexpr float kMaximumFieldOfView = 179.0f;

// Enabled cameras by creation order (instance ids grow with creation).
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Vector3 ProjectToNdc(const Matrix4x4& projection, const Vector3& viewPoint) {
    // Dividing by w applies the perspective, bringing what the camera sees into -1 to 1 on x and
    // y.
    const Vector4 clip = projection * Vector4(viewPoint, 1.0f);
    return clip.xyz() / clip.w;
}

constexpr int kLayerCount = 32;

bool CullingMaskDraws(int mask, int layer) {
    // The range test comes first because shifting by 32 or more is undefined, and the mask is
    // taken as unsigned since layer 31 is the sign bit. Mask 5 (bits 0 and 2) draws layers 0 and 2
    // but not 1.
    return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(mask) & (1u << layer)) != 0;
}

// Makes a camera the current one for the length of its render; the one before comes back on every exit.
class CameraCurrentScope {
public:
    explicit CameraCurrentScope(Camera& camera) : outer_(RenderState::Get().currentCamera) {
        RenderState::Get().currentCamera = &camera;
    }
    ~CameraCurrentScope() { RenderState::Get().currentCamera = outer_; }
    // A copy would put the outer camera back a second time, possibly in the middle of another
    // render.
    CameraCurrentScope(const CameraCurrentScope&) = delete;
    CameraCurrentScope& operator=(const CameraCurrentScope&) = delete;

private:
    Ref<Camera> outer_;
};

}  // namespace

Ref<Camera> Camera::main() {
    // With several tagged cameras enabled, the one created first wins, whatever order they were
    // enabled in.
    for (Camera* camera : EnabledCameras()) {
        if (camera->CompareTag(kMainCameraTag))
            return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
    // The result is a separate list, so a caller may enable or disable cameras while going through
    // it.
    return {EnabledCameras().begin(), EnabledCameras().end()};
}

Ref<Camera> Camera::current() {
    return RenderState::Get().currentCamera;
}

void Camera::EngineEnabled() {
    auto& cameras = EnabledCameras();
    // A camera enabled again returns to its place by id, not to the end: with 10 and 30 in the
    // list, 20 goes between them. The search relies on the list being sorted, so this must stay
    // the only place that inserts.
    const auto at = std::lower_bound(cameras.begin(), cameras.end(), this, [](Camera* a, Camera* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    cameras.insert(at, this);
}

void Camera::EngineDisabled() {
    std::erase(EnabledCameras(), this);
}

void Camera::SetFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(degrees, kMinimumFieldOfView, kMaximumFieldOfView);
}

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f)
        return aspectOverride_;
    // The shape is that of the camera's part of the target: on 1920 by 1080 with a rect 0.5 wide
    // and 1 high, it is 960 / 1080, about 0.89. An empty area gives 1 instead of a division by
    // zero.
    const float width = static_cast<float>(pixelWidth()) * rect_.width;
    const float height = static_cast<float>(pixelHeight()) * rect_.height;
    return height > 0.0f && width > 0.0f ? width / height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    // Written as a negated test so that NaN is refused too. A refused value leaves the earlier
    // override in place.
    if (!(aspect > 0.0f)) {
        Debug::LogError("Camera: the aspect ratio must be positive", this);
        return;
    }
    aspectOverride_ = aspect;
}

int Camera::pixelWidth() const {
    return targetTexture_ != nullptr ? targetTexture_->width() : Screen::width();
}

int Camera::pixelHeight() const {
    return targetTexture_ != nullptr ? targetTexture_->height() : Screen::height();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (projectionOverride_)
        return *projectionOverride_;
    if (!orthographic_)
        return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
    // orthographicSize_ is half the height of the view: size 5 at aspect 2 covers -10 to 10 across
    // and -5 to 5 up.
    const float halfWidth = orthographicSize_ * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, nearClipPlane_,
                            farClipPlane_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (worldToCameraOverride_)
        return *worldToCameraOverride_;
    // The transform's scale does not change what the camera sees; the z flip turns the engine's
    // forward (+z) into the view space's -z.
    const Transform& pose = transform();
    const Matrix4x4 cameraToWorld = Matrix4x4::TRS(pose.position(), pose.rotation(), Vector3::one());
    // The flip is applied after the move into the camera's space, so a point 5 units ahead ends up
    // at z -5.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.inverse();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Vector3 viewPoint = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector3 ndc = ProjectToNdc(projectionMatrix(), viewPoint);
    // Moves x and y from -1..1 to 0..1, so the centre of the view is 0.5. The z returned is the
    // distance ahead of the camera in world units, negative behind it, not the projected depth.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, -viewPoint.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    const Vector3 viewport = WorldToViewportPoint(position);
    const float width = static_cast<float>(pixelWidth());
    const float height = static_cast<float>(pixelHeight());
    // The rect places the view within the target: with rect x 0.5 and width 0.5 on 1920 pixels,
    // viewport x 0.5 lands at (0.5 + 0.25) * 1920 = 1440.
    return {(rect_.x + viewport.x * rect_.width) * width, (rect_.y + viewport.y * rect_.height) * height,
            viewport.z};
}

Vector3 Camera::ScreenToViewport(const Vector3& position) const {
    const float width = static_cast<float>(pixelWidth()) * rect_.width;
    const float height = static_cast<float>(pixelHeight()) * rect_.height;
    // Reverses WorldToScreenPoint: with the same rect, pixel 1440 gives (1440 - 960) / 960 = 0.5.
    // The depth in z passes through unchanged.
    return {(position.x - rect_.x * static_cast<float>(pixelWidth())) / width,
            (position.y - rect_.y * static_cast<float>(pixelHeight())) / height, position.z};
}

std::pair<Vector3, Vector3> Camera::ViewSpaceSegment(const Vector3& viewport) const {
    const Matrix4x4 unproject = projectionMatrix().inverse();
    const float x = viewport.x * 2.0f - 1.0f;
    const float y = viewport.y * 2.0f - 1.0f;
    // Projected depth -1 is the near plane and 1 the far plane, so the pair spans everything seen
    // at this viewport position. Only x and y of the input matter.
    return {unproject.MultiplyPoint({x, y, -1.0f}), unproject.MultiplyPoint({x, y, 1.0f})};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const auto [nearPoint, farPoint] = ViewSpaceSegment(position);
    // Along the segment, the depth (-z) grows linearly from the near plane to the far plane.
    const float along = (position.z + nearPoint.z) / (nearPoint.z - farPoint.z);
    const Vector3 viewPoint = nearPoint + (farPoint - nearPoint) * along;
    return cameraToWorldMatrix().MultiplyPoint3x4(viewPoint);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewport(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    const auto [nearPoint, farPoint] = ViewSpaceSegment(position);
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    // The ray starts on the near plane, not at the camera's position, and runs towards the far
    // plane. Taking both ends from the projection makes this work for orthographic views as well,
    // where rays run parallel.
    const Vector3 origin = toWorld.MultiplyPoint3x4(nearPoint);
    return Ray(origin, toWorld.MultiplyPoint3x4(farPoint) - origin);
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewport(position));
}

void Camera::Render() {
    {
        // The inner block ends the scope before the record is made. A receiver may itself render
        // another camera; that render is recorded first, and this camera becomes the current one
        // again afterwards.
        const CameraCurrentScope scope(*this);
        for (const Ref<Renderer>& renderer : RenderersInView()) {
            // An earlier receiver may have destroyed it.
            if (renderer != nullptr)
                RenderMessages::SendWillRenderObject(renderer->gameObject());
        }
    }
    // The matrices are computed after the messages, so the record includes changes that receivers
    // made to the camera.
    RenderState::Get().AddRenderRecord(
        {this, worldToCameraMatrix(), projectionMatrix(), cullingMask_, targetTexture_, GL::invertCulling()});
}

std::vector<Ref<Renderer>> Camera::RenderersInView() const {
    // Projection times view gives planes in world space, which is why they can be tested against
    // each renderer's world-space bounds. They are computed once for the whole search.
    const auto planes = GeometryUtility::CalculateFrustumPlanes(projectionMatrix() * worldToCameraMatrix());
    std::vector<Ref<Renderer>> inView;
    for (Ref<Renderer>& renderer : FindObjectsOfType<Renderer>()) {
        // The cheap tests come first, so the box of a disabled or masked-out renderer is never
        // computed.
        if (renderer->enabled() && CullingMaskDraws(cullingMask_, renderer->gameObject().layer()) &&
            GeometryUtility::TestPlanesAABB(planes, renderer->bounds()))
            inView.push_back(std::move(renderer));
    }
    return inView;
}

const std::deque<CameraRenderRecord>& Camera::renderRecords() {
    return RenderState::Get().renderRecords();
}

void Camera::Reflect(TypeBuilder<Camera>& type) {
    // Values go in through the ordinary setters, so their rules hold for reflected data too: a
    // fieldOfView of 200 is stored as 179. The aspect and matrix overrides and the target texture
    // are not among the properties.
    type.Property("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView)
        .Property("orthographic", &Camera::orthographic, &Camera::SetOrthographic)
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize)
        .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane)
        .Property("depth", &Camera::depth, &Camera::SetDepth)
        .Property("rect", &Camera::rect, &Camera::SetRect)
        .Property("cullingMask", &Camera::cullingMask, &Camera::SetCullingMask)
        .Property("clearFlags", &Camera::clearFlags, &Camera::SetClearFlags)
        .Property("backgroundColor", &Camera::backgroundColor, &Camera::SetBackgroundColor);
}
ENGINE_REFLECTION(Camera);

}  // namespace engine
