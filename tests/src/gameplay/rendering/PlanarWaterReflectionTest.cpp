/*
 * Checks a water surface that renders the scene mirrored in its plane into a texture. The first
 * tests call the static matrix helpers directly: the mirror matrix, the oblique near plane and the
 * plane in view space. The fixture tests build a camera and a water box, call Render on the
 * camera, and read the outcome from the render records, the material's texture slot, the global
 * wave offset and the log. A reflection starts when the water is about to be drawn, so the water
 * has to exist before the camera renders. Two helper components hook the same draw callback, to
 * listen to a reflection or to break it midway.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/app/Screen.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/HideFlags.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/GL.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/FlareLayer.h"
#include "platform/render/camera/RenderMessages.h"
#include "platform/render/camera/Skybox.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/RenderTexture.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "src/gameplay/rendering/PlanarWaterReflection.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch::test {

// Destroys the game object of the camera rendering at the moment, once, when it is not `spared`: a
// reflection camera lost in the middle of its own render.
class ReflectionSaboteur : public engine::MonoBehaviour, public engine::RenderMessages {
public:
    ENGINE_REFLECTED(ReflectionSaboteur);

    void OnWillRenderObject() override {
        const auto current = engine::Camera::current();
        // The callback also runs for the camera that started the reflection. Sparing that one
        // keeps the test's own camera alive even if the water renders no reflection at all.
        if (armed && current != spared) {
            // Disarmed before the destruction, so that later draws, including the next reflection,
            // go through undisturbed.
            armed = false;
            engine::Object::DestroyImmediate(&current->gameObject());
        }
    }

    engine::Ref<engine::Camera> spared;
    bool armed = true;
};

void ReflectionSaboteur::Reflect(engine::TypeBuilder<ReflectionSaboteur>&) {}
ENGINE_REFLECTION(ReflectionSaboteur);

// Writes down each camera that is about to draw its object.
class WaterRenderListener : public engine::MonoBehaviour, public engine::RenderMessages {
public:
    ENGINE_REFLECTED(WaterRenderListener);

    void OnWillRenderObject() override { heard.push_back(engine::Camera::current()); }

    // In call order. A reflection render runs inside the outer camera's render, so the nested
    // camera can be written down before the outer one.
    std::vector<engine::Ref<engine::Camera>> heard;
};

void WaterRenderListener::Reflect(engine::TypeBuilder<WaterRenderListener>&) {}
ENGINE_REFLECTION(WaterRenderListener);

}  // namespace brenloch::test

namespace {

using brenloch::PlanarWaterReflection;
using brenloch::test::ExpectNear;
using engine::Camera;
using engine::GameObject;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;
using engine::Vector4;

constexpr float kWaterTestTolerance = 1e-4f;

void ExpectMatrixNear(const Matrix4x4& actual, const Matrix4x4& expected,
                      float tolerance = kWaterTestTolerance) {
    for (int row = 0; row < 4; ++row) {
        // The row and column are streamed into the message, so a failure names the element that is
        // off.
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(actual(row, column), expected(row, column), tolerance) << row << ", " << column;
    }
}

void ExpectVector4Near(const Vector4& actual, const Vector4& expected) {
    EXPECT_NEAR(actual.x, expected.x, kWaterTestTolerance);
    EXPECT_NEAR(actual.y, expected.y, kWaterTestTolerance);
    EXPECT_NEAR(actual.z, expected.z, kWaterTestTolerance);
    EXPECT_NEAR(actual.w, expected.w, kWaterTestTolerance);
}

// Depth after the perspective divide. These tests count -1 as the near plane and larger values as
// lying behind it, inside the view. The point needs a z other than 0 in view space, since w would
// be 0 there.
float NdcDepth(const Matrix4x4& projection, const Vector3& viewPoint) {
    const Vector4 clip = projection * Vector4(viewPoint, 1.0f);
    return clip.z / clip.w;
}

// The inverse of world-to-camera is camera-to-world, whose translation is the eye. This holds for
// a mirrored view matrix too, so it can tell where a reflection was rendered from.
Vector3 CameraPositionOf(const Matrix4x4& worldToCamera) {
    return worldToCamera.inverse().GetPosition();
}

TEST(PlanarWaterReflectionMathTest, TheReflectionMirrorsInThePlaneAndTwiceIsNoChange) {
    struct Case {
        const char* what;
        Vector3 normal;
        // The plane is the set of points p with dot(normal, p) + distance = 0, for a normal of
        // unit length. A level plane with distance -2 therefore lies at y = 2.
        float distance;
    };
    const Case cases[] = {
        {"level, through the origin", {0, 1, 0}, 0.0f},
        {"level, raised", {0, 1, 0}, -2.0f},
        {"facing down", {0, -1, 0}, 0.5f},
        {"tilted", Vector3(1, 2, 2) / 3.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Matrix4x4 reflection;
        PlanarWaterReflection::ReflectionMatrix(reflection, {c.normal, c.distance});
        // Mirroring twice must lead back to the start, which catches a wrong scale or translation
        // without working out the matrix by hand.
        ExpectMatrixNear(reflection * reflection, Matrix4x4::identity());
        // For the raised plane this is (0, 1, 0) * 2 = (0, 2, 0). The point 3 above it, (0, 5, 0),
        // has to land on (0, -1, 0).
        const Vector3 onPlane = c.normal * -c.distance;
        // A cross product with the normal is perpendicular to it, so steps along this vector stay
        // in the plane, where points must not move. The second vector is arbitrary but must not be
        // parallel to a normal in the table, or the product would be zero.
        const Vector3 along = Vector3::Cross(c.normal, {0.3f, 0.5f, 0.8f}).normalized();
        for (const Vector3& point : {onPlane, onPlane + along * 4.0f, onPlane - along * 2.5f})
            ExpectNear(reflection.MultiplyPoint(point), point, kWaterTestTolerance);
        const Vector3 above = onPlane + c.normal * 3.0f;
        ExpectNear(reflection.MultiplyPoint(above), onPlane - c.normal * 3.0f, kWaterTestTolerance);
    }
}

TEST(PlanarWaterReflectionMathTest, TheObliqueNearPlaneIsTheClipPlane) {
    struct Case {
        const char* what;
        // The eye is the origin of view space, so the plane's value there is just w. A negative w
        // in each case puts the eye on the negative side.
        Vector4 clipPlane;  // in view space, the camera on its negative side
    };
    const Case cases[] = {
        {"level, above the eye", {0, 1, 0, -0.5f}},
        {"tilted up and away", {0, 0.6f, -0.8f, -2.0f}},
        {"tilted left and away", {-0.6f, 0, -0.8f, -1.0f}},
        {"tilted down", {0.0f, -0.8f, -0.6f, -1.0f}},
    };
    const Matrix4x4 original = Matrix4x4::Perspective(60.0f, 1.5f, 0.3f, 100.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ObliqueProjection changes its argument in place, so each case starts from a fresh copy.
        Matrix4x4 projection = original;
        PlanarWaterReflection::ObliqueProjection(projection, c.clipPlane);
        const Vector3 normal = c.clipPlane.xyz();
        // A point some way ahead of the eye, moved onto the plane.
        const Vector3 ahead(0.3f, 0.2f, -6.0f);
        // Subtracts the signed distance along the normal. In the first case that distance is 0.2 -
        // 0.5 = -0.3, so (0.3, 0.2, -6) moves up to (0.3, 0.5, -6).
        const Vector3 onPlane = ahead - normal * (Vector3::Dot(normal, ahead) + c.clipPlane.w);
        const Vector3 along = Vector3::Cross(normal, {0.2f, 0.3f, 0.9f}).normalized();
        for (const Vector3& point : {onPlane, onPlane + along * 3.0f, onPlane - along * 1.5f})
            EXPECT_NEAR(NdcDepth(projection, point), -1.0f, 1e-3f);
        // One unit along the normal is on the side that stays visible, so its depth must be beyond
        // the near plane. This fixes the sign, which the points on the plane alone would not.
        EXPECT_GT(NdcDepth(projection, onPlane + normal), -1.0f);
        // Only the third row changes.
        for (const int row : {0, 1, 3})
            ExpectVector4Near(projection.GetRow(row), original.GetRow(row));
    }
}

// A camera at (0, 5, 0) with the rotation given; the water plane through the origin.
TEST(PlanarWaterReflectionMathTest, ThePlaneInCameraSpaceMatchesTheHandWorkedValues) {
    // The plane passes through the world origin moved by `offset` along the normal, and `sideSign`
    // multiplies the whole result. The expected w is minus the dot product of the view-space
    // normal with a point on the plane. Looking ahead, that point is at y = 0.1 - 5 = -4.9, so w
    // is 4.9. For the wall the point lies 2 ahead at z = -2 and the normal is (0, 0, -1), so w is
    // -2.
    struct Case {
        const char* what;
        Vector3 euler;
        Vector3 normal;
        float sideSign;
        float offset;
        Vector4 expected;
    };
    const Case cases[] = {
        // View space: x right, y up, looking down -z; the plane y = 0.1 lies 4.9 below the eye.
        {"looking ahead", {0, 0, 0}, {0, 1, 0}, 1.0f, 0.1f, {0, 1, 0, 4.9f}},
        {"other side", {0, 0, 0}, {0, 1, 0}, -1.0f, 0.1f, {0, -1, 0, -4.9f}},
        {"no offset", {0, 0, 0}, {0, 1, 0}, 1.0f, 0.0f, {0, 1, 0, 5.0f}},
        // Looking straight down, the world's up is the view's +z, the plane 4.9 ahead at z = -4.9.
        {"looking down", {90, 0, 0}, {0, 1, 0}, 1.0f, 0.1f, {0, 0, 1, 4.9f}},
        // Turned to +x, the world's +x normal points along the view's -z.
        {"wall, turned", {0, 90, 0}, {1, 0, 0}, 1.0f, 2.0f, {0, 0, -1, -2.0f}},
    };
    brenloch::test::EngineWorld world;
    const auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera->transform().SetPositionAndRotation({0, 5, 0}, Quaternion::Euler(c.euler));
        ExpectVector4Near(PlanarWaterReflection::PlaneInCameraSpace(*camera, Vector3::zero(), c.normal,
                                                                    c.sideSign, c.offset),
                          c.expected);
    }
}

// Water at the origin (a 20 x 1 x 20 box, its material reading the reflection texture), seen by the
// main camera from (0, 5, -10), tilted 20 degrees down.
class PlanarWaterReflectionTest : public testing::Test {
protected:
    PlanarWaterReflectionTest() {
        // The resolution is global state outside the world, which is why the destructor resets it
        // for the tests that follow.
        engine::Screen::SetResolution(800, 600, false);
        mainCamera_ = MakeCamera("Main Camera", {0, 5, -10});
        mainCamera_->gameObject().SetTag(Camera::kMainCameraTag);
        material_ = std::make_shared<engine::Material>();
        // The slot starts without a texture, so a non-null texture found there later was put in by
        // the water.
        material_->SetTexture(PlanarWaterReflection::kReflectionTextureProperty, {});
    }
    ~PlanarWaterReflectionTest() override { engine::Screen::ResetState(); }

    static Ref<Camera> MakeCamera(const std::string& name, const Vector3& position) {
        auto object = GameObject::Create(name);
        object->transform().SetPositionAndRotation(position, Quaternion::Euler(20, 0, 0));
        auto camera = object->AddComponent<Camera>();
        camera->SetFarClipPlane(100.0f);
        return camera;
    }

    // A water surface with reflections on, started.
    Ref<PlanarWaterReflection> MakeWater(bool reflections = true) {
        // The object stays at the world origin without rotation, so its plane is y = 0 before the
        // component's own offset is applied.
        auto object = GameObject::Create("Water");
        auto mesh = std::make_shared<engine::Mesh>();
        // Two opposite corners are enough to span the box; no triangles are needed, as the tests
        // look at which cameras draw the water and not at pixels.
        mesh->SetVertices({{-10, -0.5f, -10}, {10, 0.5f, 10}});
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({material_});
        auto water = object->AddComponent<PlanarWaterReflection>();
        // Set before the first step, so the component already has the setting when it starts.
        water->reflectionEnabled = reflections;
        world_.Step();
        return water;
    }

    // The mirrored renders (drawn with culling inverted), oldest first.
    static std::vector<engine::CameraRenderRecord> ReflectionRenders() {
        std::vector<engine::CameraRenderRecord> found;
        // The records pile up over the whole test, not per frame, so counts are totals and back()
        // is the latest reflection.
        for (const auto& record : Camera::renderRecords()) {
            if (record.invertCulling)
                found.push_back(record);
        }
        return found;
    }

    // Counts disabled cameras as well, which is needed because the reflection cameras are kept
    // disabled.
    static std::size_t CameraCount() { return engine::Object::FindObjectsOfType<Camera>(true).size(); }

    Ref<engine::Texture> MaterialTexture() const {
        return material_->GetTexture(PlanarWaterReflection::kReflectionTextureProperty);
    }

    brenloch::test::EngineWorld world_;
    Ref<Camera> mainCamera_;
    std::shared_ptr<engine::Material> material_;
};

TEST_F(PlanarWaterReflectionTest, WavesTurnOnACircleOfTwoRootTwoAtPointFourDegreesPerSecond) {
    const auto water = MakeWater(false);
    const auto pointer = GameObject::Create("Pointer");
    water->directionTransform = &pointer->transform();
    world_.StepSeconds(100.0);
    // The clock is read back instead of assuming 100, as making the water has already taken a
    // step. At a time of 100 the angle would be 45 + 40 = 85 degrees, with offsets of about (0.25,
    // 2.82) for both waves.
    const float angle = (45.0f + 0.4f * engine::Time::time()) * engine::Mathf::Deg2Rad;
    const float radius = 2.0f * std::sqrt(2.0f);
    const Vector4 expected(radius * std::cos(angle), radius * std::sin(angle), radius * std::cos(angle),
                           radius * std::sin(angle));
    ExpectVector4Near(engine::Shader::GetGlobalVector(PlanarWaterReflection::kWaveOffsetProperty), expected);
    // The pointer's side axis is turned toward wave B.
    ExpectNear(pointer->transform().right(), Vector3(expected.z, 0, expected.w).normalized(),
               kWaterTestTolerance);

    // Without reflections, drawing the water makes no texture and no camera.
    mainCamera_->Render();
    // The one camera left is the main camera itself.
    EXPECT_EQ(CameraCount(), 1u);
    EXPECT_TRUE(ReflectionRenders().empty());
    EXPECT_EQ(MaterialTexture(), nullptr);
}

TEST_F(PlanarWaterReflectionTest, FollowingWavesRunAlongTheDirectionsGroundHeading) {
    struct Case {
        const char* what;
        Vector3 euler;
        float x;  // per unit of speed and second
        float z;
    };
    // A speed of 0.2 heading at 45 degrees splits into about 0.141 along x and along z.
    const float diagonal = 0.2f / std::sqrt(2.0f);
    const Case cases[] = {
        {"yaw 0: along z", {0, 0, 0}, 0.0f, 0.2f},           {"yaw 90: along x", {0, 90, 0}, 0.2f, 0.0f},
        {"yaw 180: back along z", {0, 180, 0}, 0.0f, -0.2f}, {"yaw 45", {0, 45, 0}, diagonal, diagonal},
        {"pitched down 60, yaw 0", {60, 0, 0}, 0.0f, 0.1f},
    };
    // Reflections are off because only the wave offset matters here, and that is updated by
    // stepping the world, without a render.
    const auto water = MakeWater(false);
    water->wavesFollowDirection = true;
    // Only the second speed is set. The first is left at its default, and the expected 0.4 below
    // depends on that. Different speeds show which pair of the vector belongs to which wave.
    water->waveSpeedB = 0.8f;
    const auto direction = GameObject::Create("Direction");
    water->directionTransform = &direction->transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        direction->transform().SetRotation(Quaternion::Euler(c.euler));
        world_.Step();
        // The offset is expected as heading times total time, not as a sum over frames. Turning
        // the direction therefore moves the offset at once to where that heading would have
        // brought it. Pitched down by 60 degrees, the ground part of the heading is cos 60 = 0.5,
        // so 0.2 shrinks to 0.1: it is not normalized again.
        const float t = engine::Time::time();
        ExpectVector4Near(engine::Shader::GetGlobalVector(PlanarWaterReflection::kWaveOffsetProperty),
                          {c.x * t * 0.4f, c.z * t * 0.4f, c.x * t * 0.8f, c.z * t * 0.8f});
    }

    // Without a direction the last offsets hold.
    const Vector4 last = engine::Shader::GetGlobalVector(PlanarWaterReflection::kWaveOffsetProperty);
    engine::Object::DestroyImmediate(direction);
    world_.Step(3);
    ExpectVector4Near(engine::Shader::GetGlobalVector(PlanarWaterReflection::kWaveOffsetProperty), last);
}

TEST_F(PlanarWaterReflectionTest, EachCameraGetsItsOwnReflectionCameraKeptFromFrameToFrame) {
    const auto second = MakeCamera("Second Camera", {2, 4, -8});
    const auto water = MakeWater();
    // Renders main, second, main, second. Reflections 0 and 2 therefore belong to the main camera,
    // 1 and 3 to the second.
    for (int frame = 0; frame < 2; ++frame) {
        mainCamera_->Render();
        second->Render();
    }
    const auto reflections = ReflectionRenders();
    ASSERT_EQ(reflections.size(), 4u);
    EXPECT_NE(reflections[0].camera, reflections[1].camera);
    EXPECT_EQ(reflections[2].camera, reflections[0].camera);
    EXPECT_EQ(reflections[3].camera, reflections[1].camera);
    // Two cameras made by the test and one reflection camera for each, with none added in the
    // second frame.
    EXPECT_EQ(CameraCount(), 4u);

    const Ref<Camera> reflectionCamera = reflections[0].camera;
    // Staying disabled does not keep it from rendering, since its renders are asked for directly.
    EXPECT_FALSE(reflectionCamera->enabled());
    EXPECT_EQ(engine::GetHideFlags(reflectionCamera->gameObject()), engine::HideFlags::HideAndDontSave);
    EXPECT_NE(reflectionCamera->GetComponent<engine::Skybox>(), nullptr);
    EXPECT_NE(reflectionCamera->GetComponent<engine::FlareLayer>(), nullptr);
    // The name joins the instance ids of the water and of the rendering camera, so each pair has a
    // name of its own.
    EXPECT_EQ(reflectionCamera->gameObject().name(),
              std::string(PlanarWaterReflection::kCameraNamePrefix) + std::to_string(water->GetInstanceID()) +
                  std::string(PlanarWaterReflection::kCameraNameSeparator) +
                  std::to_string(mainCamera_->GetInstanceID()));
    // Back at the rendering camera's position once done, culling no longer inverted.
    ExpectNear(reflectionCamera->transform().position(), mainCamera_->transform().position());
    EXPECT_TRUE(reflections[0].invertCulling);
    EXPECT_FALSE(engine::GL::invertCulling());

    // One texture for all, handed to the material.
    const auto texture = reflections[0].targetTexture;
    // Record 3 comes from the other camera and the later frame, so a match with record 0 shows
    // sharing across both.
    EXPECT_EQ(reflections[3].targetTexture, texture);
    EXPECT_EQ(MaterialTexture(), texture);
    // The test sets neither the size nor the depth, so 1024 and 16 check the defaults.
    EXPECT_EQ(texture->width(), 1024);
    EXPECT_EQ(texture->height(), 1024);
    EXPECT_EQ(texture->depth(), 16);
    EXPECT_EQ(engine::GetHideFlags(*texture), engine::HideFlags::DontSave);
    EXPECT_EQ(texture->name(), std::string(PlanarWaterReflection::kTextureNamePrefix) +
                                   std::to_string(water->GetInstanceID()));
}

TEST_F(PlanarWaterReflectionTest, TheReflectionViewIsMirroredInThePlaneAndClippedOnIt) {
    struct Case {
        const char* what;
        bool flipNormal;
        // The offset is applied along the normal, so flipping the normal moves the plane from 0.1
        // above the water to 0.1 below it. An eye at height 5 is mirrored to 2 * 0.1 - 5 = -4.8,
        // or to -5.2 when flipped.
        float planeHeight;  // water at y 0, plane offset 0.1
    };
    const Case cases[] = {{"up", false, 0.1f}, {"flipped", true, -0.1f}};
    const auto water = MakeWater();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        water->flipNormal = c.flipNormal;
        mainCamera_->Render();
        const auto record = ReflectionRenders().back();
        // The eye at height 5 mirrored in the plane.
        ExpectNear(CameraPositionOf(record.worldToCameraMatrix), {0, 2 * c.planeHeight - 5, -10}, 1e-3f);
        // Takes world points straight to clip space with the matrices of the recorded render.
        // Points on the water plane must come out at depth -1, which makes the plane the near
        // plane and cuts away what lies behind it.
        const Matrix4x4 worldToClip = record.projectionMatrix * record.worldToCameraMatrix;
        for (const Vector3& point : {Vector3(0, c.planeHeight, 5), Vector3(3, c.planeHeight, 12)}) {
            const Vector4 clip = worldToClip * Vector4(point, 1.0f);
            EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-3f);
        }
    }
}

TEST_F(PlanarWaterReflectionTest, LayerFourIsNeverInTheReflection) {
    const auto water = MakeWater();
    // All layers, layer four alone, a mask with it and one without it. 0b10111 becomes 0b00111,
    // the lone bit becomes 0, and 0b01010 stays as it is.
    for (const int layers : {~0, 1 << 4, 0b10111, 0b01010}) {
        SCOPED_TRACE(layers);
        water->reflectionLayers = layers;
        mainCamera_->Render();
        EXPECT_EQ(ReflectionRenders().back().cullingMask, layers & ~(1 << 4));
    }
}

TEST_F(PlanarWaterReflectionTest, ChangingTheSizeMakesANewTextureOnTheNextRender) {
    const auto water = MakeWater();
    mainCamera_->Render();
    // A Ref does not keep the texture alive. It compares equal to null once the texture is
    // destroyed, which the check after the resize relies on.
    const Ref<engine::Texture> first = MaterialTexture();
    mainCamera_->Render();
    EXPECT_EQ(MaterialTexture(), first);

    water->reflectionTextureSize = 256;
    mainCamera_->Render();
    EXPECT_EQ(first, nullptr);
    ASSERT_NE(MaterialTexture(), nullptr);
    EXPECT_EQ(MaterialTexture()->width(), 256);
    EXPECT_EQ(ReflectionRenders().back().targetTexture, MaterialTexture());
}

TEST_F(PlanarWaterReflectionTest, AReflectionRenderInsideAnotherDoesNothing) {
    const auto water = MakeWater();
    // Added after the water component, whose callback runs first. The water thus completes its
    // reflection, in which the listener hears the reflection camera, before the listener hears the
    // main camera.
    const auto listener = water->gameObject().AddComponent<brenloch::test::WaterRenderListener>();
    mainCamera_->Render();
    // The water is in the reflection's view too, and stays quiet there.
    ASSERT_EQ(listener->heard.size(), 2u);
    EXPECT_NE(listener->heard[0], mainCamera_);
    EXPECT_EQ(listener->heard[1], mainCamera_);
    // One reflection and the main render. Had the water answered the nested draw as well, there
    // would be a further render and a reflection camera made for the reflection camera.
    EXPECT_EQ(Camera::renderRecords().size(), 2u);
    EXPECT_EQ(CameraCount(), 2u);
}

TEST_F(PlanarWaterReflectionTest, AFailingRenderDoesNotStopLaterReflections) {
    const auto water = MakeWater();
    // The main camera's render starts the reflection, which draws the water again. In that nested
    // draw the saboteur destroys the reflection camera while it is rendering.
    const auto saboteur = water->gameObject().AddComponent<brenloch::test::ReflectionSaboteur>();
    saboteur->spared = mainCamera_;
    mainCamera_->Render();
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Exception), 1u);
    // The inverted culling must be undone on the failure path too, or everything drawn afterwards
    // would have its faces the wrong way round.
    EXPECT_FALSE(engine::GL::invertCulling());
    // The material gets the texture only after a render that succeeded.
    EXPECT_EQ(MaterialTexture(), nullptr);

    mainCamera_->Render();
    const auto reflections = ReflectionRenders();
    // The broken render is on record as well, so the successful one is at index 1. It needed a new
    // camera, since the first was destroyed, and it shows that the guard against nested
    // reflections was released after the failure.
    ASSERT_EQ(reflections.size(), 2u);
    EXPECT_NE(reflections[1].camera, nullptr);
    EXPECT_NE(MaterialTexture(), nullptr);
}

TEST_F(PlanarWaterReflectionTest, DisablingDestroysTheTextureAndTheReflectionCameras) {
    const auto second = MakeCamera("Second Camera", {2, 4, -8});
    const auto water = MakeWater();
    water->releaseMemoryOnDisable = true;
    mainCamera_->Render();
    second->Render();
    // The records are copied before the water is disabled. Their Refs then show whether the
    // cameras and the texture were destroyed.
    const auto reflections = ReflectionRenders();
    water->SetEnabled(false);
    EXPECT_EQ(reflections[0].targetTexture, nullptr);
    EXPECT_EQ(reflections[0].camera, nullptr);
    EXPECT_EQ(reflections[1].camera, nullptr);
    EXPECT_EQ(CameraCount(), 2u);

    // A disabled water renders no reflection; enabled again it makes new ones.
    mainCamera_->Render();
    // Still the two renders from before the water was disabled.
    EXPECT_EQ(ReflectionRenders().size(), 2u);
    water->SetEnabled(true);
    mainCamera_->Render();
    EXPECT_EQ(ReflectionRenders().size(), 3u);
    EXPECT_NE(ReflectionRenders().back().camera, nullptr);
}

TEST_F(PlanarWaterReflectionTest, TheReflectionCameraTakesTheRenderingCamerasSettings) {
    // The first four fields set up the source camera and the last two give the expected result.
    // The reflection's sky is on only when the source clears to a sky that has a material; a
    // missing material and a missing component both switch it off.
    struct Case {
        const char* what;
        engine::CameraClearFlags clearFlags;
        bool sourceSky;
        bool skyMaterial;
        bool reflectionSkyEnabled;
        bool skyCopied;
    };
    const Case cases[] = {
        {"sky with a material", engine::CameraClearFlags::Skybox, true, true, true, true},
        {"sky without a material", engine::CameraClearFlags::Skybox, true, false, false, false},
        {"no sky component", engine::CameraClearFlags::Skybox, false, false, false, false},
        // The reflection's sky is left as it is when the source does not clear to its sky.
        {"solid colour", engine::CameraClearFlags::SolidColor, true, true, true, false},
    };
    const auto water = MakeWater();
    // The clip distances come from the water, not from the source camera, whose far plane is 100.
    // The other settings are copied from the source.
    water->reflectionNearClip = 0.5f;
    water->reflectionFarClip = 40.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new source in each case gets a new reflection camera, so no sky state is carried over
        // from the case before.
        const auto source = MakeCamera(std::string("Source ") + c.what, {0, 5, -10});
        source->SetClearFlags(c.clearFlags);
        source->SetBackgroundColor({0.1f, 0.2f, 0.3f, 1.0f});
        source->SetFieldOfView(45.0f);
        source->SetAspect(2.0f);
        source->SetRenderingPath(engine::RenderingPath::Forward);
        const auto skyMaterial = std::make_shared<engine::Material>("Sky", engine::Color::white());
        if (c.sourceSky)
            source->gameObject().AddComponent<engine::Skybox>()->material =
                c.skyMaterial ? skyMaterial : nullptr;
        source->Render();
        const Ref<Camera> reflection = ReflectionRenders().back().camera;
        EXPECT_EQ(reflection->clearFlags(), c.clearFlags);
        EXPECT_EQ(reflection->backgroundColor(), engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
        const auto sky = reflection->GetComponent<engine::Skybox>();
        EXPECT_EQ(sky->enabled(), c.reflectionSkyEnabled);
        EXPECT_EQ(sky->material == skyMaterial, c.skyCopied);
        EXPECT_FLOAT_EQ(reflection->nearClipPlane(), 0.5f);
        EXPECT_FLOAT_EQ(reflection->farClipPlane(), 40.0f);
        EXPECT_FLOAT_EQ(reflection->fieldOfView(), 45.0f);
        EXPECT_FLOAT_EQ(reflection->aspect(), 2.0f);
        EXPECT_EQ(reflection->renderingPath(), engine::RenderingPath::Forward);
    }
}

TEST_F(PlanarWaterReflectionTest, TheDepthTextureRequestNeedsAMainCamera) {
    MakeWater(false);
    EXPECT_EQ(mainCamera_->depthTextureMode(), engine::DepthTextureMode::Depth);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);

    // The first water lives on. The counts below cover both waters, so they also show that the
    // started one does not complain about the lost camera.
    engine::Object::DestroyImmediate(&mainCamera_->gameObject());
    const auto water = MakeWater(false);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 1u);
    // The error belongs to starting up and must not repeat with every step.
    world_.Step(3);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 1u);
}

}  // namespace
