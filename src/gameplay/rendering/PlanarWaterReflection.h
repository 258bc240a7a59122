#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/math/Vector4.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/render/camera/RenderMessages.h"

namespace engine {
class Camera;
class Renderer;
class RenderTexture;
class Transform;
}  // namespace engine

namespace brenloch {

// On a water surface: publishes two scrolling wave offsets every frame as one global shader vector
// (offset A's x and y, then offset B's), and, with reflections on, renders for each camera about to draw
// the water a mirrored view of the scene into a texture that the water's materials read. The mirrored
// view comes from a hidden reflection camera per rendering camera, with its near plane tilted onto the
// water so nothing below the surface shows in it. One reflection renders at a time across all water.
class PlanarWaterReflection : public engine::MonoBehaviour, public engine::RenderMessages {
public:
    static constexpr std::string_view kReflectionTextureProperty = "_ReflectionTex";
    static constexpr std::string_view kWaveOffsetProperty = "_WaveOffset";
    static constexpr std::string_view kTextureNamePrefix = "__WaterReflection";
    static constexpr std::string_view kCameraNamePrefix = "Water Reflection Camera id";
    static constexpr std::string_view kCameraNameSeparator = " for ";
    // Never drawn into a reflection.
    static constexpr int kExcludedLayer = 4;
    static constexpr int kDepthBufferBits = 16;

    ENGINE_REFLECTED(PlanarWaterReflection);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnWillRenderObject() override;

    void UpdateWaves();
    // For Camera::current(): renders the reflection into the texture and hands it to the materials.
    void RenderReflection();
    // The texture at the size set, and the reflection camera of `renderingCamera`, made when missing.
    engine::Ref<engine::Camera> EnsureReflectionObjects(engine::Camera& renderingCamera);
    // Clearing, sky, clip distances from the settings, projection kind, field of view, aspect, size and
    // rendering path; nothing without a reflection camera.
    void CopyCameraSettings(const engine::Camera& source,
                            const engine::Ref<engine::Camera>& reflectionCamera) const;

    // The plane through `point` + `normal` x `offset` in the camera's view space, its normal turned to
    // the side `sideSign` gives: (normal, -dot(point, normal)).
    static engine::Vector4 PlaneInCameraSpace(const engine::Camera& camera, const engine::Vector3& point,
                                              const engine::Vector3& normal, float sideSign, float offset);
    // Tilts the projection's near plane onto `clipPlane` (given in view space).
    static void ObliqueProjection(engine::Matrix4x4& projection, const engine::Vector4& clipPlane);
    // The mirror in `plane` (a unit normal and its distance term).
    static void ReflectionMatrix(engine::Matrix4x4& matrix, const engine::Vector4& plane);
    static float Sign(float value);

    float waveSpeedA = 0.4f;
    float waveSpeedB = 0.4f;
    float waveScaleA = 2.0f;
    float waveScaleB = 2.0f;
    bool requestDepthTexture = true;
    // True: the offsets grow along directionTransform's forward (its x and z); false: they turn on circles.
    bool wavesFollowDirection = false;
    // The direction in follow mode; in circular mode it is turned toward wave B.
    engine::Ref<engine::Transform> directionTransform;
    bool reflectionEnabled = false;
    // The reflection plane's normal is the water's down instead of its up.
    bool flipNormal = false;
    int reflectionTextureSize = 1024;
    // Moves the reflection plane and the clip plane along the normal.
    float planeOffset = 0.1f;
    float reflectionNearClip = 0.1f;
    float reflectionFarClip = 10.0f;
    engine::LayerMask reflectionLayers = ~0;
    bool releaseMemoryOnDisable = false;

private:
    bool CanRenderReflection(const engine::Ref<engine::Camera>& camera) const;
    void EnsureReflectionTexture();
    engine::Ref<engine::Camera> CreateReflectionCamera(const engine::Camera& renderingCamera) const;
    // Mirrors the camera's view in the water plane into the reflection camera and renders it once.
    void DrawReflection(const engine::Ref<engine::Camera>& camera,
                        const engine::Ref<engine::Camera>& reflectionCamera) const;
    void HandTextureToMaterials() const;
    void ReleaseReflectionObjects();
    static void CopySkybox(const engine::Camera& source, engine::Camera& reflectionCamera);

    engine::Ref<engine::Transform> water_;
    engine::Ref<engine::Renderer> renderer_;
    engine::Vector2 waveOffsetA_;
    engine::Vector2 waveOffsetB_;
    // Rendering camera to its reflection camera.
    std::vector<std::pair<engine::Ref<engine::Camera>, engine::Ref<engine::Camera>>> reflectionCameras_;
    engine::Ref<engine::RenderTexture> reflectionTexture_;
    int textureSize_ = 0;
};

}  // namespace brenloch
