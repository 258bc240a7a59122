/*
 * Loads three kinds of camera from scene text and checks that their plain fields, object
 * references and input actions arrive intact. The fixture registers the component types first,
 * since the text refers to them by name alone; the loaded scene then runs for one frame before its
 * values are read. A second test clones a follow camera to see that an unlimited speed survives
 * the copy. Both tests also require an empty log.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "src/camera/follow/FollowCamera.h"
#include "src/camera/follow/FreeFlyCamera.h"
#include "src/camera/follow/LookActionPair.h"
#include "src/camera/follow/ViewPivotCamera.h"
#include "tests/src/camera/follow/CameraWorld.h"

extern "C" void BrenlochRegisterTypes();

namespace {

using engine::Vector3;

// The cameras as a scene names and fills them.
constexpr const char* kCamerasScene = R"({"objects": [
    {"id": 1, "name": "Hero", "transform": {"position": {"x": 4, "y": 2, "z": 0}}},
    {"id": 2, "name": "Follower", "components": [{"type": "FollowCamera", "fields": {
        "target": {"object": 1}, "targetTag": "Hero", "offset": {"x": 1, "y": 2}, "smoothTime": 0.2,
        "maxSpeed": 30, "unscaledTime": true}}]},
    {"id": 3, "name": "Flyer", "components": [{"type": "FreeFlyCamera", "fields": {
        "lookSensitivity": 45, "climbSpeed": 2, "moveSpeed": 5, "slowFactor": 0.5, "fastFactor": 4}}]},
    {"id": 4, "name": "Pivot", "components": [
        {"type": "ViewPivotCamera", "fields": {
            "followTarget": {"object": 1, "component": "Transform"},
            "cameraObject": {"object": 5, "component": "Transform"},
            "yawSpeed": 90, "pitchSpeed": 45, "minimumPitch": -30, "maximumPitch": 60}},
        {"type": "LookActionPair", "fields": {
            "horizontalLookAction": {"name": "LookX", "type": "Value", "bindings": ["<Mouse>/delta/x"]},
            "verticalLookAction": {"name": "LookY", "type": "Value", "bindings": ["<Mouse>/delta/y"]}}}]},
    {"id": 5, "name": "Camera", "parent": 4, "transform": {"position": {"x": 0, "y": 1, "z": -3}}}]})";

class CameraSceneTest : public brenloch::test::camera::CameraTest {
protected:
    // The base class has already set up input and the world when this runs. Registration has to
    // come before the scene text is loaded, as the text gives components only as type strings.
    CameraSceneTest() { BrenlochRegisterTypes(); }

    // A missing object and a missing component both come back as null, so one null check in a test
    // covers either case.
    template <class T>
    static engine::Ref<T> Find(const char* name) {
        auto object = engine::GameObject::Find(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
};

TEST_F(CameraSceneTest, TheCamerasLoadByTheirNamesWithTheirFields) {
    engine::SceneFileReader::LoadText(kCamerasScene, "Cameras.scene.json");
    world.Step();
    EXPECT_TRUE(world.log().entries().empty());

    auto follower = Find<brenloch::FollowCamera>("Follower");
    ASSERT_NE(follower, nullptr);
    // The text gives Hero a name but no tag, so this match comes from the reference to object id 1
    // and not from a search for targetTag.
    EXPECT_EQ(follower->target, engine::GameObject::Find("Hero"));
    EXPECT_EQ(follower->targetTag, "Hero");
    EXPECT_EQ(follower->offset, engine::Vector2(1, 2));
    EXPECT_EQ(follower->smoothTime, 0.2f);
    EXPECT_EQ(follower->maxSpeed, 30.0f);
    EXPECT_TRUE(follower->unscaledTime);

    auto flyer = Find<brenloch::FreeFlyCamera>("Flyer");
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(flyer->lookSensitivity, 45.0f);
    EXPECT_EQ(flyer->climbSpeed, 2.0f);
    EXPECT_EQ(flyer->moveSpeed, 5.0f);
    EXPECT_EQ(flyer->slowFactor, 0.5f);
    EXPECT_EQ(flyer->fastFactor, 4.0f);

    auto pivot = Find<brenloch::ViewPivotCamera>("Pivot");
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->yawSpeed, 90.0f);
    EXPECT_EQ(pivot->pitchSpeed, 45.0f);
    EXPECT_EQ(pivot->minimumPitch, -30.0f);
    EXPECT_EQ(pivot->maximumPitch, 60.0f);
    // The text sets no position for Pivot. It stands at Hero's (4, 2, 0) because the one step
    // above has already moved it to its follow target.
    EXPECT_EQ(pivot->transform().position(), Vector3(4, 2, 0));
    auto look = Find<brenloch::LookActionPair>("Pivot");
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->horizontalLookAction.action(), nullptr);
    EXPECT_TRUE(look->horizontalLookAction.action()->enabled());
}

TEST_F(CameraSceneTest, AClonedFollowCameraKeepsAnInfiniteMaxSpeed) {
    auto original = brenloch::test::camera::MakeComponent<brenloch::FollowCamera>("Follower", {0, 0, 0});
    auto clone = engine::Object::Instantiate(original->gameObject());
    ASSERT_NE(clone, nullptr);
    // JSON has no number for infinity, so a copy that went through plain JSON numbers would lose
    // this default.
    EXPECT_EQ(clone->GetComponent<brenloch::FollowCamera>()->maxSpeed, engine::Mathf::Infinity);
    EXPECT_TRUE(world.log().entries().empty());
}

}  // namespace
