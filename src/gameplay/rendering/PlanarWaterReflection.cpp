/*
 * Moves two wave offsets for the water shader every frame and draws a mirrored view of the scene
 * for the camera that is about to see the surface. Update publishes the offsets as one global
 * shader vector. OnWillRenderObject starts the reflection: it makes sure of the texture and of a
 * helper camera for the current camera, mirrors the view about the water plane, renders into the
 * texture and hands it to the materials. One flag shared by all surfaces keeps a reflection from
 * starting another. The texture and helper cameras are made on first use, reused, and destroyed on
 * disable.
 */
#include "src/gameplay/rendering/PlanarWaterReflection.h"

#include <algorithm>
#include <string>

#include "platform/content/Resources.h"
#include "platform/core/app/Debug.h"
#include "platform/core/app/GarbageCollector.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/HideFlags.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "platform/render/GL.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/FlareLayer.h"
#include "platform/render/camera/Skybox.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/RenderTexture.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/renderers/Renderer.h"

namespace brenloch {
namespace {

using engine::Camera;
using engine::Matrix4x4;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// Follow-mode offsets grow by this much per second and unit of speed.
constexpr float kWaveFollowRate = 0.2f;
// Circular-mode offsets start here and turn about the forward axis.
constexpr Vector3 kWaveCircleStart{1.0f, 1.0f, 0.0f};
// Turns the direction pointer from wave B's heading onto its own side axis.
constexpr float kWavePointerYaw = -90.0f;

// One reflection renders at a time, across every water surface and camera.
bool waterReflectionRendering = false;

// Marks a reflection render for its whole length, including the reflection camera's own render.
class WaterReflectionRenderScope {
public:
    // The flag is set and cleared without counting, so two scopes must not overlap;
    // CanRenderReflection sees to that by refusing while it is set.
    WaterReflectionRenderScope() { waterReflectionRendering = true; }
    ~WaterReflectionRenderScope() { waterReflectionRendering = false; }
    WaterReflectionRenderScope(const WaterReflectionRenderScope&) = delete;
    WaterReflectionRenderScope& operator=(const WaterReflectionRenderScope&) = delete;
};

// Inverts culling while a mirrored view is drawn (a mirror swaps the faces' winding).
class WaterReflectionInvertedCulling {
public:
    // The end switches inversion off and does not restore an earlier value, so these must not nest
    // either. The rule of one reflection at a time covers that.
    WaterReflectionInvertedCulling() { engine::GL::SetInvertCulling(true); }
    ~WaterReflectionInvertedCulling() { engine::GL::SetInvertCulling(false); }
    WaterReflectionInvertedCulling(const WaterReflectionInvertedCulling&) = delete;
    WaterReflectionInvertedCulling& operator=(const WaterReflectionInvertedCulling&) = delete;
};

// At time 10 with speed 5 the direction (1, 0) gives 0.2 * 10 * 5 = 10, so the offset is (10, 0).
// The direction is used at the length it has, and a shorter one moves the waves more slowly.
Vector2 WaterFollowOffset(const Vector2& direction, float speed) {
    return direction * (kWaveFollowRate * engine::Time::time() * speed);
}

// The offset runs round a circle whose radius is the length of the start vector times scale. With
// speed 90 and scale 0.5, one second turns (1, 1) by a quarter to (-1, 1), which gives (-0.5,
// 0.5).
Vector2 WaterCircleOffset(float speed, float scale) {
    const Vector3 turned =
        engine::Quaternion::AngleAxis(speed * engine::Time::time(), Vector3::forward()) * kWaveCircleStart;
    return Vector2(turned.x, turned.y) * scale;
}

}  // namespace

void PlanarWaterReflection::Start() {
    // Set together with renderer_, so the null check on renderer_ in CanRenderReflection also
    // keeps water_ from being used before Start has run.
    water_ = &transform();
    renderer_ = GetComponent<engine::Renderer>();
    waveOffsetA_ = {};
    waveOffsetB_ = {};
    if (!requestDepthTexture)
        return;
    const Ref<Camera> mainCamera = Camera::main();
    if (mainCamera == nullptr) {
        engine::Debug::LogError("PlanarWaterReflection: there is no main camera to ask for a depth texture",
                                this);
        return;
    }
    mainCamera->SetDepthTextureMode(engine::DepthTextureMode::Depth);
}

void PlanarWaterReflection::Update() {
    UpdateWaves();
}

void PlanarWaterReflection::OnWillRenderObject() {
    if (reflectionEnabled)
        RenderReflection();
}

void PlanarWaterReflection::OnDisable() {
    if (reflectionEnabled)
        ReleaseReflectionObjects();
    // Independent of whether reflections are on, and placed last so that the reflection objects
    // are already gone when unused assets are unloaded.
    if (releaseMemoryOnDisable) {
        engine::GarbageCollector::Collect();
        engine::Resources::UnloadUnusedAssets();
    }
}

void PlanarWaterReflection::UpdateWaves() {
    if (!wavesFollowDirection) {
        waveOffsetA_ = WaterCircleOffset(waveSpeedA, waveScaleA);
        waveOffsetB_ = WaterCircleOffset(waveSpeedB, waveScaleB);
        // In circular mode the transform is an output that shows where wave B is heading; in
        // follow mode below it is the input that steers both waves.
        if (directionTransform != nullptr) {
            const auto towardB =
                engine::Quaternion::LookRotation({waveOffsetB_.x, 0.0f, waveOffsetB_.y}, Vector3::zero());
            directionTransform->SetRotation(towardB * engine::Quaternion::Euler(0.0f, kWavePointerYaw, 0.0f));
        }
    } else if (directionTransform != nullptr) {
        // Only the horizontal part of the heading counts, so a transform tilted up or down gives a
        // shorter direction and slower waves. Without a transform, follow mode leaves the offsets
        // at their last values.
        const Vector3 forward = directionTransform->forward();
        waveOffsetA_ = WaterFollowOffset({forward.x, forward.z}, waveSpeedA);
        waveOffsetB_ = WaterFollowOffset({forward.x, forward.z}, waveSpeedB);
    }
    // Wave A travels in x and y, wave B in z and w. The vector is global, so all surfaces that run
    // this code write the same one.
    engine::Shader::SetGlobalVector(kWaveOffsetProperty,
                                    {waveOffsetA_.x, waveOffsetA_.y, waveOffsetB_.x, waveOffsetB_.y});
}

bool PlanarWaterReflection::CanRenderReflection(const Ref<Camera>& camera) const {
    if (!isActiveAndEnabled() || renderer_ == nullptr || !renderer_->enabled())
        return false;
    // Only the first material has to exist here; HandTextureToMaterials checks each of the others
    // for itself.
    const auto& materials = renderer_->sharedMaterials();
    return !materials.empty() && materials.front() != nullptr && camera != nullptr &&
           !waterReflectionRendering;
}

void PlanarWaterReflection::RenderReflection() {
    const Ref<Camera> camera = Camera::current();
    if (!CanRenderReflection(camera))
        return;
    // Cleared however the render ends, so a failing one cannot stop reflections for good.
    const WaterReflectionRenderScope rendering;
    const Ref<Camera> reflectionCamera = EnsureReflectionObjects(*camera);
    // Without a texture (a size it could not be made at) there is nothing to draw into.
    if (reflectionTexture_ == nullptr)
        return;
    DrawReflection(camera, reflectionCamera);
    HandTextureToMaterials();
}

void PlanarWaterReflection::DrawReflection(const Ref<Camera>& camera,
                                           const Ref<Camera>& reflectionCamera) const {
    const Vector3 cameraPosition = camera->transform().position();
    const Vector3 point = water_->position();
    // Flipping the normal also flips the side toward which planeOffset shifts the mirror plane.
    const Vector3 normal = flipNormal ? -water_->up() : water_->up();
    CopyCameraSettings(*camera, reflectionCamera);

    Matrix4x4 reflection;
    // The plane is stored as normal and distance, with points on it giving dot(normal, p) + d = 0.
    // For a surface at height 2 facing up with an offset of 0.5, d is -2 - 0.5 = -2.5, so the
    // mirror lies at height 2.5.
    ReflectionMatrix(reflection, {normal, -Vector3::Dot(normal, point) - planeOffset});
    const Vector3 mirroredPosition = reflection.MultiplyPoint(cameraPosition);
    // The world is mirrored first and then seen through the real camera's view. This has to be set
    // before the next line, which reads the matrix back from the reflection camera.
    reflectionCamera->SetWorldToCameraMatrix(camera->worldToCameraMatrix() * reflection);
    const Vector4 clipPlane = PlaneInCameraSpace(*reflectionCamera, point, normal, 1.0f, planeOffset);
    Matrix4x4 projection = camera->projectionMatrix();
    // Puts the near plane onto the water plane, so that geometry behind the surface does not show
    // up in the reflection.
    ObliqueProjection(projection, clipPlane);
    reflectionCamera->SetProjectionMatrix(projection);
    // The excluded layer stays out even when reflectionLayers contains it.
    reflectionCamera->SetCullingMask(reflectionLayers.value & ~(1 << kExcludedLayer));
    reflectionCamera->SetTargetTexture(reflectionTexture_);

    // Stays in force until the method returns, so it covers the Render call below.
    const WaterReflectionInvertedCulling invertedCulling;
    reflectionCamera->transform().SetPosition(mirroredPosition);
    const Vector3 euler = camera->transform().eulerAngles();
    // Pitch is dropped; yaw and roll are taken over from the real camera.
    reflectionCamera->transform().SetEulerAngles({0.0f, euler.y, euler.z});
    reflectionCamera->Render();
    reflectionCamera->transform().SetPosition(cameraPosition);
}

void PlanarWaterReflection::HandTextureToMaterials() const {
    // These are the shared materials, so other renderers using the same ones receive the texture
    // too. It is set after each render because the texture may have been replaced since the last
    // one.
    for (const auto& material : renderer_->sharedMaterials()) {
        if (material != nullptr && material->HasProperty(kReflectionTextureProperty))
            material->SetTexture(kReflectionTextureProperty, reflectionTexture_);
    }
}

Ref<Camera> PlanarWaterReflection::EnsureReflectionObjects(Camera& renderingCamera) {
    EnsureReflectionTexture();
    // There is one helper camera per rendering camera, found by identity, while a single texture
    // serves them all. An entry whose helper has been destroyed is kept and refilled below, so no
    // camera gets two entries.
    const auto entry = std::find_if(reflectionCameras_.begin(), reflectionCameras_.end(),
                                    [&](const auto& pair) { return pair.first == &renderingCamera; });
    if (entry != reflectionCameras_.end() && entry->second != nullptr)
        return entry->second;
    Ref<Camera> created = CreateReflectionCamera(renderingCamera);
    if (entry != reflectionCameras_.end())
        entry->second = created;
    else
        reflectionCameras_.emplace_back(&renderingCamera, created);
    return created;
}

void PlanarWaterReflection::EnsureReflectionTexture() {
    // Both conditions are needed: the size is recorded even when creation fails, and the null
    // texture then makes the next call try again. A change from 256 to 512 destroys the old
    // texture and makes a new one.
    if (reflectionTexture_ != nullptr && textureSize_ == reflectionTextureSize)
        return;
    if (reflectionTexture_ != nullptr)
        engine::Object::DestroyImmediate(reflectionTexture_);
    reflectionTexture_ =
        engine::RenderTexture::Create(reflectionTextureSize, reflectionTextureSize, kDepthBufferBits);
    textureSize_ = reflectionTextureSize;
    if (reflectionTexture_ == nullptr)
        return;
    reflectionTexture_->SetName(std::string(kTextureNamePrefix) + std::to_string(GetInstanceID()));
    engine::SetHideFlags(*reflectionTexture_, engine::HideFlags::DontSave);
}

Ref<Camera> PlanarWaterReflection::CreateReflectionCamera(const Camera& renderingCamera) const {
    const auto object = engine::GameObject::Create(
        std::string(kCameraNamePrefix) + std::to_string(GetInstanceID()) + std::string(kCameraNameSeparator) +
        std::to_string(renderingCamera.GetInstanceID()));
    const auto camera = object->AddComponent<Camera>();
    // CopySkybox writes into this component and does nothing when it is missing.
    object->AddComponent<engine::Skybox>();
    // It renders only when told to.
    camera->SetEnabled(false);
    object->transform().SetPositionAndRotation(water_->position(), water_->rotation());
    object->AddComponent<engine::FlareLayer>();
    engine::SetHideFlags(*object, engine::HideFlags::HideAndDontSave);
    return camera;
}

void PlanarWaterReflection::ReleaseReflectionObjects() {
    if (reflectionTexture_ != nullptr)
        engine::Object::DestroyImmediate(reflectionTexture_);
    // Clearing the reference and the camera list lets the next render after enabling build
    // everything afresh.
    reflectionTexture_ = {};
    for (const auto& [renderingCamera, reflectionCamera] : reflectionCameras_) {
        // The helper's whole object goes, and the skybox and flare layer with it. A helper that is
        // already gone is passed over.
        if (reflectionCamera != nullptr)
            engine::Object::DestroyImmediate(&reflectionCamera->gameObject());
    }
    reflectionCameras_.clear();
}

void PlanarWaterReflection::CopyCameraSettings(const Camera& source,
                                               const Ref<Camera>& reflectionCamera) const {
    if (reflectionCamera == nullptr)
        return;
    reflectionCamera->SetClearFlags(source.clearFlags());
    reflectionCamera->SetBackgroundColor(source.backgroundColor());
    // The sky matters only when the source camera clears with it; for other clear modes the
    // helper's skybox stays as it was.
    if (source.clearFlags() == engine::CameraClearFlags::Skybox)
        CopySkybox(source, *reflectionCamera);
    // The clip distances come from this component and not from the source camera, so the
    // reflection can have its own range.
    reflectionCamera->SetFarClipPlane(reflectionFarClip);
    reflectionCamera->SetNearClipPlane(reflectionNearClip);
    reflectionCamera->SetOrthographic(source.orthographic());
    reflectionCamera->SetFieldOfView(source.fieldOfView());
    reflectionCamera->SetAspect(source.aspect());
    reflectionCamera->SetOrthographicSize(source.orthographicSize());
    reflectionCamera->SetRenderingPath(source.renderingPath());
}

void PlanarWaterReflection::CopySkybox(const Camera& source, Camera& reflectionCamera) {
    const auto reflectionSky = reflectionCamera.GetComponent<engine::Skybox>();
    if (reflectionSky == nullptr)
        return;
    const auto sky = source.GetComponent<engine::Skybox>();
    const bool hasSky = sky != nullptr && sky->material != nullptr;
    // Without a sky material on the source, the helper's skybox is switched off, so a sky copied
    // earlier does not linger.
    reflectionSky->SetEnabled(hasSky);
    if (hasSky)
        reflectionSky->material = sky->material;
}

Vector4 PlanarWaterReflection::PlaneInCameraSpace(const Camera& camera, const Vector3& point,
                                                  const Vector3& normal, float sideSign, float offset) {
    const Matrix4x4 worldToCamera = camera.worldToCameraMatrix();
    const Vector3 cameraPoint = worldToCamera.MultiplyPoint(point + normal * offset);
    // The normal is a direction, so it is transformed without the translation. A sideSign of -1
    // would turn the plane to face the other way.
    const Vector3 cameraNormal = worldToCamera.MultiplyVector(normal).normalized() * sideSign;
    // For a camera-space point (0, -3, -5) and normal (0, 1, 0) the result is (0, 1, 0, 3): the
    // distance is minus their dot product, the same form ReflectionMatrix takes.
    return {cameraNormal, -Vector3::Dot(cameraPoint, cameraNormal)};
}

void PlanarWaterReflection::ObliqueProjection(Matrix4x4& projection, const Vector4& clipPlane) {
    // This is the far corner of the view volume on the side the plane's normal points to, brought
    // back into camera space. It needs the inverse of the projection before its row is changed.
    const Vector4 corner = projection.inverse() * Vector4(Sign(clipPlane.x), Sign(clipPlane.y), 1.0f, 1.0f);
    // The factor makes the plane give 2 at that corner. Since w is 1 there, the new depth is 2 - 1
    // = 1, so the far plane still passes through the corner.
    const Vector4 scaled = clipPlane * (2.0f / Vector4::Dot(clipPlane, corner));
    // The near plane is where depth plus w is zero. Rows 2 and 3 now add up to the scaled plane,
    // so that is the water surface. The other rows are untouched, so points keep their place on
    // screen.
    projection.SetRow(2, scaled - projection.GetRow(3));
}

// The normal in x, y and z must have unit length, or the result also scales. For the plane (0, 1,
// 0, -2.5) row 1 becomes (0, -1, 0, 5), which takes a camera at height 10 to -10 + 5 = -5, as far
// below 2.5 as it was above.
void PlanarWaterReflection::ReflectionMatrix(Matrix4x4& matrix, const Vector4& plane) {
    const float a = plane.x;
    const float b = plane.y;
    const float c = plane.z;
    const float d = plane.w;
    matrix.SetRow(0, {1.0f - 2.0f * a * a, -2.0f * a * b, -2.0f * a * c, -2.0f * a * d});
    matrix.SetRow(1, {-2.0f * b * a, 1.0f - 2.0f * b * b, -2.0f * b * c, -2.0f * b * d});
    matrix.SetRow(2, {-2.0f * c * a, -2.0f * c * b, 1.0f - 2.0f * c * c, -2.0f * c * d});
    matrix.SetRow(3, {0.0f, 0.0f, 0.0f, 1.0f});
}

// Zero gives 0 and not 1, so a plane without a sideways part picks the middle of the far edge in
// ObliqueProjection and not a corner.
float PlanarWaterReflection::Sign(float value) {
    if (value > 0.0f)
        return 1.0f;
    return value < 0.0f ? -1.0f : 0.0f;
}

void PlanarWaterReflection::Reflect(engine::TypeBuilder<PlanarWaterReflection>& type) {
    // These are plain fields without setters. A changed value takes effect when it is next read,
    // such as the texture size, which is compared on every reflection render.
    type.Field("waveSpeedA", &PlanarWaterReflection::waveSpeedA)
        .Field("waveSpeedB", &PlanarWaterReflection::waveSpeedB)
        .Field("waveScaleA", &PlanarWaterReflection::waveScaleA)
        .Field("waveScaleB", &PlanarWaterReflection::waveScaleB)
        .Field("requestDepthTexture", &PlanarWaterReflection::requestDepthTexture)
        .Field("wavesFollowDirection", &PlanarWaterReflection::wavesFollowDirection)
        .Field("directionTransform", &PlanarWaterReflection::directionTransform)
        .Field("reflectionEnabled", &PlanarWaterReflection::reflectionEnabled)
        .Field("flipNormal", &PlanarWaterReflection::flipNormal)
        .Field("reflectionTextureSize", &PlanarWaterReflection::reflectionTextureSize)
        .Field("planeOffset", &PlanarWaterReflection::planeOffset)
        .Field("reflectionNearClip", &PlanarWaterReflection::reflectionNearClip)
        .Field("reflectionFarClip", &PlanarWaterReflection::reflectionFarClip)
        .Field("reflectionLayers", &PlanarWaterReflection::reflectionLayers)
        .Field("releaseMemoryOnDisable", &PlanarWaterReflection::releaseMemoryOnDisable);
}
ENGINE_REFLECTION(PlanarWaterReflection);

}  // namespace brenloch
