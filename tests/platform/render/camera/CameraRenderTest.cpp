/*
 * Drives Camera::Render() by hand and checks what one render leaves behind: the OnWillRenderObject
 * messages sent, the camera current during them, and the entries in Camera::renderRecords(). A
 * probe sits beside a mesh-less renderer and writes down the current camera per message, so a test
 * places probes, renders, then reads their lists. The current camera, the records, the culling
 * flag and the global shader vectors are static state reached without an instance. The remaining
 * tests cover render texture creation and what an engine reset clears.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/app/Screen.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/HideFlags.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/GL.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/RenderMessages.h"
#include "platform/render/materials/RenderTexture.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "tests/support/EngineWorld.h"

using engine::Camera;
using engine::GameObject;
using engine::Matrix4x4;
using engine::Ref;
using engine::RenderTexture;
using engine::Vector3;
using engine::Vector4;

namespace {

// Writes down the camera current at each OnWillRenderObject it gets; can throw instead.
class RenderProbe : public engine::MonoBehaviour, public engine::RenderMessages {
public:
    ENGINE_REFLECTED(RenderProbe);

    void OnWillRenderObject() override {
        // Noted before any nested render starts, so the outer camera ends up ahead of the inner
        // one in the list.
        heard.push_back(Camera::current());
        // Renders the nested camera once: its own render reaches this object again.
        if (const Ref<Camera> camera = std::exchange(nested, {}); camera != nullptr)
            camera->Render();
        // Thrown last, so a failing probe has already written down its camera and finished its
        // nested render.
        if (fails)
            throw std::runtime_error("probe failed");
    }

    std::vector<Ref<Camera>> heard;
    Ref<Camera> nested;
    bool fails = false;
};

// Registers no fields; the tests set the probe's members directly from C++.
void RenderProbe::Reflect(engine::TypeBuilder<RenderProbe>&) {}
ENGINE_REFLECTION(RenderProbe);

// A camera at the origin looking along +z (near 0.3, far 100) on an 800 x 600 screen.
class CameraRenderTest : public testing::Test {
protected:
    // The members are built before this body runs, so the world is there when the object is
    // created. The near plane and field of view keep their defaults.
    CameraRenderTest() {
        engine::Screen::SetResolution(800, 600, false);
        camera_ = GameObject::Create("Camera")->AddComponent<Camera>();
        camera_->SetFarClipPlane(100.0f);
    }
    // This body runs before the members are destroyed, so the screen is reset while the world
    // still exists.
    ~CameraRenderTest() override { engine::Screen::ResetState(); }

    // A renderer without a mesh: its bounds are the point where it stands.
    static Ref<RenderProbe> MakeDrawnObject(const std::string& name, const Vector3& position) {
        auto object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->AddComponent<engine::MeshRenderer>();
        return object->AddComponent<RenderProbe>();
    }

    brenloch::test::EngineWorld world_;
    Ref<Camera> camera_;
};

TEST_F(CameraRenderTest, RenderTellsTheObjectsInViewAndInTheMaskWithTheCameraCurrent) {
    struct Case {
        const char* what;
        Vector3 position;
        int layer;
        bool rendererEnabled;
        bool probeEnabled;
        bool active;
        // True when exactly one message is expected, false when none is.
        bool told;
    };
    // Each row but the first and the disabled receiver changes one thing that must silence the
    // message. At depth 10 on a 4:3 screen, x = 50 would be in view only with a vertical field of
    // view above about 150 degrees. A disabled receiver is still told, while an inactive object is
    // not, even with both of its components enabled.
    const Case cases[] = {
        {"in front", {0, 0, 10}, 0, true, true, true, true},
        {"behind", {0, 0, -10}, 0, true, true, true, false},
        {"past the far plane", {0, 0, 150}, 0, true, true, true, false},
        {"off to the side", {50, 0, 10}, 0, true, true, true, false},
        {"on a layer out of the mask", {0, 0, 10}, 4, true, true, true, false},
        {"renderer disabled", {0, 0, 10}, 0, false, true, true, false},
        {"receiver disabled", {0, 0, 10}, 0, true, false, true, true},
        {"object inactive", {0, 0, 10}, 0, true, true, false, false},
    };
    // Clears bit 4 alone, so layer 4 drops out of view and layer 0, used by the other rows, stays
    // in.
    camera_->SetCullingMask(~(1 << 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto probe = MakeDrawnObject(c.what, c.position);
        probe->gameObject().SetLayer(c.layer);
        probe->GetComponent<engine::Renderer>()->SetEnabled(c.rendererEnabled);
        probe->SetEnabled(c.probeEnabled);
        probe->gameObject().SetActive(c.active);
        camera_->Render();
        // Comparing whole lists checks the number of messages and the camera current during them
        // in one go.
        EXPECT_EQ(probe->heard, c.told ? std::vector<Ref<Camera>>{camera_} : std::vector<Ref<Camera>>{});
        // Removed at once, after its list was read, so the next row is rendered without this
        // object.
        engine::Object::DestroyImmediate(&probe->gameObject());
    }
    EXPECT_EQ(Camera::current(), nullptr);
}

// Being disabled does not stop an explicit Render() call.
TEST_F(CameraRenderTest, ADisabledCameraRendersWhenTold) {
    const auto probe = MakeDrawnObject("Ahead", {0, 0, 10});
    camera_->SetEnabled(false);
    camera_->Render();
    EXPECT_EQ(probe->heard.size(), 1u);
}

// The outer render tells the probe, which renders the inner camera, which tells the same probe
// again; by then its nested reference is empty, so the recursion stops at two levels. A record is
// added when a render finishes, hence inner before outer, while the probe hears outer before
// inner.
TEST_F(CameraRenderTest, ANestedRenderGivesTheOuterCameraBackAndIsRecordedFirst) {
    const auto inner = GameObject::Create("Inner")->AddComponent<Camera>();
    const auto probe = MakeDrawnObject("Ahead", {0, 0, 10});
    probe->nested = inner;
    camera_->Render();
    // The outer camera, then the inner one.
    ASSERT_EQ(probe->heard.size(), 2u);
    EXPECT_EQ(probe->heard[0], camera_);
    EXPECT_EQ(probe->heard[1], inner);
    const auto& records = Camera::renderRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].camera, inner);
    EXPECT_EQ(records[1].camera, camera_);
    EXPECT_EQ(Camera::current(), nullptr);
}

// The exception is caught per receiver and written to the log. The render still reaches the second
// probe, clears the current camera and leaves its record.
TEST_F(CameraRenderTest, AFailingReceiverIsLoggedAndTheOthersStillHearIt) {
    const auto failing = MakeDrawnObject("Failing", {0, 0, 10});
    failing->fails = true;
    const auto calm = MakeDrawnObject("Calm", {0, 0, 20});
    camera_->Render();
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Exception, "probe failed"));
    EXPECT_EQ(calm->heard.size(), 1u);
    EXPECT_EQ(Camera::current(), nullptr);
    EXPECT_EQ(Camera::renderRecords().size(), 1u);
}

TEST_F(CameraRenderTest, TheRecordHoldsWhatTheRenderUsed) {
    const auto target = RenderTexture::Create(256, 128, 16);
    camera_->SetTargetTexture(target);
    // Binary 1011 admits layers 0, 1 and 3.
    camera_->SetCullingMask(0b1011);
    // Inversion is on only around the render. The record still says true after it is switched off
    // again, so the value was captured at render time.
    engine::GL::SetInvertCulling(true);
    camera_->Render();
    engine::GL::SetInvertCulling(false);
    ASSERT_EQ(Camera::renderRecords().size(), 1u);
    const auto& record = Camera::renderRecords().back();
    EXPECT_EQ(record.camera, camera_);
    EXPECT_EQ(record.worldToCameraMatrix, camera_->worldToCameraMatrix());
    EXPECT_EQ(record.projectionMatrix, camera_->projectionMatrix());
    EXPECT_EQ(record.cullingMask, 0b1011);
    EXPECT_EQ(record.targetTexture, target);
    EXPECT_TRUE(record.invertCulling);
    // The target's size is the camera's.
    EXPECT_EQ(camera_->pixelWidth(), 256);
    // 256 / 128 = 2, in place of the 4:3 of the screen.
    EXPECT_FLOAT_EQ(camera_->aspect(), 2.0f);
}

TEST_F(CameraRenderTest, SetMatricesHoldUntilResetAndDecideWhatIsInView) {
    // Taken before anything is overridden, to compare with after the resets.
    const Matrix4x4 computedView = camera_->worldToCameraMatrix();
    const Matrix4x4 computedProjection = camera_->projectionMatrix();
    // A view turned half round about y: what stands behind the camera's transform is now in front.
    const Matrix4x4 turned = computedView * Matrix4x4::Rotate(engine::Quaternion::Euler(0, 180, 0));
    const Matrix4x4 narrow = Matrix4x4::Perspective(10.0f, 1.0f, 1.0f, 50.0f);
    camera_->SetWorldToCameraMatrix(turned);
    camera_->SetProjectionMatrix(narrow);
    // Neither the new field of view nor the move below may disturb matrices that were set by hand.
    camera_->SetFieldOfView(90.0f);
    camera_->transform().SetPosition({5, 5, 5});
    EXPECT_EQ(camera_->worldToCameraMatrix(), turned);
    EXPECT_EQ(camera_->projectionMatrix(), narrow);

    // The half turn carries (0, 0, -10) to (0, 0, 10), which the original view places 10 units in
    // front. The transform now at (5, 5, 5) has no say in this.
    const auto behind = MakeDrawnObject("Behind", {0, 0, -10});
    const auto ahead = MakeDrawnObject("Ahead", {0, 0, 10});
    camera_->Render();
    EXPECT_EQ(behind->heard.size(), 1u);
    EXPECT_TRUE(ahead->heard.empty());

    camera_->ResetWorldToCameraMatrix();
    camera_->ResetProjectionMatrix();
    camera_->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(camera_->worldToCameraMatrix(), computedView);
    EXPECT_NE(camera_->projectionMatrix(), computedProjection);  // the field of view changed meanwhile
    // The field of view set during the override was kept and takes effect once the projection is
    // computed again.
    EXPECT_EQ(camera_->projectionMatrix(), Matrix4x4::Perspective(90.0f, 800.0f / 600.0f, 0.3f, 100.0f));
}

TEST_F(CameraRenderTest, RenderTexturesRefuseBadSizesAndGoAtOnceWhenDestroyed) {
    const auto texture = RenderTexture::Create(512, 512, 16);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->depth(), 16);
    texture->SetName("Mirror");
    engine::SetHideFlags(*texture, engine::HideFlags::DontSave);
    EXPECT_EQ(texture->name(), "Mirror");
    EXPECT_EQ(static_cast<int>(engine::GetHideFlags(*texture)), 52);
    // The handle itself reads as null straight afterwards, without a frame step in between.
    engine::Object::DestroyImmediate(texture);
    EXPECT_EQ(texture, nullptr);

    // A zero width and a depth of 12 are each refused with a null result and one logged error,
    // which makes the two counted below.
    EXPECT_EQ(RenderTexture::Create(0, 512, 16), nullptr);
    EXPECT_EQ(RenderTexture::Create(512, 512, 12), nullptr);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 2u);
}

TEST_F(CameraRenderTest, GlobalVectorsAndInvertedCullingStartFreshAfterAReset) {
    engine::Shader::SetGlobalVector("_Waves", {1, 2, 3, 4});
    engine::Shader::SetGlobalVector("_Waves", {5, 6, 7, 8});
    EXPECT_EQ(engine::Shader::GetGlobalVector("_Waves"), Vector4(5, 6, 7, 8));
    EXPECT_EQ(engine::Shader::GetGlobalVector("_Unset"), Vector4::zero());
    engine::GL::SetInvertCulling(true);
    // Leaves a record behind, without which the check for empty records after the reset would
    // prove nothing.
    camera_->Render();
    engine::Engine::Get().Reset();
    EXPECT_EQ(engine::Shader::GetGlobalVector("_Waves"), Vector4::zero());
    EXPECT_FALSE(engine::GL::invertCulling());
    EXPECT_TRUE(Camera::renderRecords().empty());
}

}  // namespace
