/*
 * Loads a camera rig from scene text and checks that its fields and references arrive under the
 * names the text uses. The types are registered first, then the scene is read and stepped once, so
 * the checks see the rig after its setup has run. Most values are therefore compared with the
 * text, while the pivot position and the orbit axis show what setup made of them.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/render/camera/OrbitAxes.h"
#include "platform/render/camera/VirtualCamera.h"
#include "src/player/camera/CameraLookInput.h"
#include "src/player/camera/CameraRig.h"
#include "tests/src/camera/follow/CameraWorld.h"

// Declared by hand with C linkage, so the linker matches it by name alone and would not notice a
// differing parameter list.
extern "C" void BrenlochRegisterTypes();

namespace {

// A rig as a scene names and fills it, with its look input and a virtual camera it is given.
constexpr const char* kRigScene = R"({"objects": [
    {"id": 1, "name": "Hero", "transform": {"position": {"x": 4, "y": 2, "z": 0}}},
    {"id": 2, "name": "Pivot"},
    {"id": 3, "name": "Look", "components": [{"type": "CameraLookInput", "fields": {
        "verticalLookAction": {"name": "LookY", "type": "Value", "bindings": ["<Mouse>/delta/y"]},
        "horizontalLookAction": {"name": "LookX", "type": "Value", "bindings": ["<Mouse>/delta/x"]},
        "turnAction": {"name": "Turn", "type": "Value", "bindings": ["<Keyboard>/e"]}}}]},
    {"id": 4, "name": "Rig", "components": [{"type": "CameraRig", "fields": {
        "lookInput": {"object": 3, "component": "CameraLookInput"},
        "followTarget": {"object": 1, "component": "Transform"},
        "pivot": {"object": 2, "component": "Transform"},
        "followSpeed": 8, "turnSpeed": 120, "lookSensitivity": 0.2, "minimumPitch": -30, "maximumPitch": 70,
        "virtualCamera": {"object": 5, "component": "VirtualCamera"},
        "autoRecentre": false, "lookIdleDelay": 0.5, "moveDelay": 0.3, "recentreSmoothTime": 2,
        "recentreMaxSpeed": 30, "recentreDeadAngle": 15, "recentreMaxAngle": 100, "pitchReturn": false,
        "pitchReturnSmoothTime": 0.5, "pitchReturnMaxSpeed": 20}}]},
    {"id": 5, "name": "Framing", "components": [
        {"type": "VirtualCamera", "fields": {"lens": {"fieldOfView": 50}}},
        {"type": "OrbitAxes", "fields": {"horizontalAxis": 12, "verticalAxis": 3}}]}]})";

class RigSceneTest : public brenloch::test::camera::CameraTest {
protected:
    // Registration comes before any loading, since the scene refers to its components by type
    // name.
    RigSceneTest() { BrenlochRegisterTypes(); }
};

TEST_F(RigSceneTest, TheRigItsLookInputAndTheVirtualCameraLoadByTheirNames) {
    // The rig is object 4 and points to the camera on object 5, so the reader must resolve
    // references to objects that come later in the text.
    engine::SceneFileReader::LoadText(kRigScene, "Rig.scene.json");
    world.Step();
    EXPECT_TRUE(world.log().entries().empty());

    auto rig = engine::GameObject::Find("Rig")->GetComponent<brenloch::CameraRig>();
    auto framing = engine::GameObject::Find("Framing");
    // Stops the test here if the rig did not load, because the checks below dereference it.
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->lookInput, engine::GameObject::Find("Look")->GetComponent<brenloch::CameraLookInput>());
    EXPECT_EQ(rig->followTarget, &engine::GameObject::Find("Hero")->transform());
    // The scene gives the pivot no position. It stands at 4, 2, 0 because setup moved it onto the
    // hero, the follow target.
    EXPECT_EQ(rig->pivot->position(), engine::Vector3(4, 2, 0));
    EXPECT_EQ(rig->followSpeed, 8.0f);
    EXPECT_EQ(rig->turnSpeed, 120.0f);
    EXPECT_EQ(rig->lookSensitivity, 0.2f);
    EXPECT_EQ(rig->minimumPitch, -30.0f);
    EXPECT_EQ(rig->maximumPitch, 70.0f);
    EXPECT_FALSE(rig->autoRecentre);
    EXPECT_EQ(rig->lookIdleDelay, 0.5f);
    EXPECT_EQ(rig->moveDelay, 0.3f);
    EXPECT_EQ(rig->recentreSmoothTime, 2.0f);
    EXPECT_EQ(rig->recentreMaxSpeed, 30.0f);
    EXPECT_EQ(rig->recentreDeadAngle, 15.0f);
    EXPECT_EQ(rig->recentreMaxAngle, 100.0f);
    EXPECT_FALSE(rig->pitchReturn);
    EXPECT_EQ(rig->pitchReturnSmoothTime, 0.5f);
    EXPECT_EQ(rig->pitchReturnMaxSpeed, 20.0f);
    EXPECT_EQ(rig->virtualCamera, framing->GetComponent<engine::VirtualCamera>());
    EXPECT_EQ(rig->virtualCamera->lens.fieldOfView, 50.0f);
    // The text has no field for the orbit axes, so they can come only from the object that carries
    // the virtual camera.
    EXPECT_EQ(rig->orbitAxes, framing->GetComponent<engine::OrbitAxes>()) << "taken from the virtual camera";
    // The text sets this axis to 12, so reading 0 proves that it was overwritten and not just left
    // at a default.
    EXPECT_EQ(rig->orbitAxes->horizontalAxis, 0.0f) << "the start snapped the yaw of 0 into it";
}

}  // namespace
