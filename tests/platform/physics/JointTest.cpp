/*
 * Checks how a configurable joint holds a dynamic crate below a kinematic anchor. The fixture
 * places both bodies and connects them; each test then picks the motion and drive through Hold,
 * steps the scene and reads where the crate ended up. Held cases compare exact positions, while
 * released cases only require a fall of more than 1 m.
 */
#include <gtest/gtest.h>

#include "platform/physics/joints/ConfigurableJoint.h"
#include "tests/platform/physics/PhysicsScene.h"

using brenloch::test::PhysicsScene;
using engine::ConfigurableJoint;
using engine::ConfigurableJointMotion;
using engine::JointDrive;
using engine::Ref;
using engine::Rigidbody;
using engine::Vector3;

namespace {

// A dynamic crate held by a joint to a kinematic anchor 1 m above it, as a grab does.
class JointTest : public testing::Test {
protected:
    JointTest() {
        anchor_ = PhysicsScene::Object("Anchor", {0, 6, 0})->AddComponent<Rigidbody>();
        // Kinematic, so neither gravity nor the crate's pull moves it, and the tests alone decide
        // where it is.
        anchor_->SetIsKinematic(true);
        crate_ = PhysicsScene::BodyOn(*PhysicsScene::Box("Crate", {0, 5, 0}, Vector3::one() * 0.5f));
        joint_ = crate_->gameObject().AddComponent<ConfigurableJoint>();
        joint_->SetConnectedBody(anchor_);
    }

    // Applies the same motion and drive to all three axes; without a drive argument a default
    // JointDrive is set, which does not hold a Free joint.
    void Hold(ConfigurableJointMotion motion, const JointDrive& drive = {}) {
        joint_->SetXMotion(motion);
        joint_->SetYMotion(motion);
        joint_->SetZMotion(motion);
        joint_->SetXDrive(drive);
        joint_->SetYDrive(drive);
        joint_->SetZDrive(drive);
    }

    PhysicsScene scene_;
    Ref<Rigidbody> anchor_;
    Ref<Rigidbody> crate_;
    Ref<ConfigurableJoint> joint_;
};

TEST_F(JointTest, ALimitedJointCarriesTheBodyWithItsAnchor) {
    Hold(ConfigurableJointMotion::Limited, {100, 1000});
    scene_.Step(20);
    EXPECT_NEAR(crate_->position().y, 5.0f, 0.01f);
    // The offset from the anchor, (0, -1, 0), is kept, so the crate should arrive at (2, 5, 1).
    anchor_->transform().SetPosition({2, 6, 1});
    scene_.Step(60);
    EXPECT_NEAR(crate_->position().x, 2.0f, 0.01f);
    EXPECT_NEAR(crate_->position().y, 5.0f, 0.01f);
    EXPECT_NEAR(crate_->position().z, 1.0f, 0.01f);
}

TEST_F(JointTest, AFreeDrivenJointPullsTheBodyTowardItsAnchor) {
    Hold(ConfigurableJointMotion::Free, {100, 20});
    scene_.Step(100);
    anchor_->transform().SetPosition({1, 6, 0});
    scene_.Step(300);
    EXPECT_NEAR(crate_->position().x, 1.0f, 0.01f);
    // Where the spring carries the crate's weight: m g / k below the held place.
    EXPECT_NEAR(crate_->position().y, 5.0f - 9.81f / 100.0f, 0.01f);
}

TEST_F(JointTest, AFreeUndrivenJointDoesNotHold) {
    Hold(ConfigurableJointMotion::Free);
    scene_.Step(25);
    EXPECT_LT(crate_->position().y, 4.0f);
}

TEST_F(JointTest, DestroyingTheJointLetsTheBodyFall) {
    Hold(ConfigurableJointMotion::Limited);
    scene_.Step(10);
    engine::Object::DestroyImmediate(joint_);
    scene_.Step(25);
    EXPECT_LT(crate_->position().y, 4.0f);
}

TEST_F(JointTest, TheJointEndsWithTheConnectedBody) {
    Hold(ConfigurableJointMotion::Limited);
    scene_.Step(10);
    // Makes sure the joint held before, so that the later false is a change caused by destroying
    // the anchor.
    ASSERT_TRUE(joint_->holds());
    // The joint component sits on the crate and survives this, which is why it can still be asked
    // whether it holds.
    engine::Object::DestroyImmediate(anchor_->gameObject());
    scene_.Step(25);
    EXPECT_FALSE(joint_->holds());
    EXPECT_LT(crate_->position().y, 4.0f);
}

}  // namespace
