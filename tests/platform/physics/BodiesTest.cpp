/*
 * Steps small scenes of rigid bodies and compares poses, velocities and ray hits with values
 * worked out by hand. A typical test builds a collider with PhysicsScene, puts a body on it with
 * BodyOn, changes it through its setters and advances the scene by a number of fixed steps. The
 * fixture's scene exists before a test body runs, and the static builders are called only after
 * that. Some tests cast rays without stepping first, to check that transform changes reach the
 * queries at once. Parameterised suites run the same scenario for several damping values, force
 * modes, shapes or ways of losing support.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/queries/RaycastHit.h"
#include "tests/platform/physics/PhysicsScene.h"
#include "tests/support/VectorExpectations.h"

using brenloch::test::ExpectNear;
using brenloch::test::PhysicsScene;
using engine::ForceMode;
using engine::Physics;
using engine::Quaternion;
using engine::RaycastHit;
using engine::Ref;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::Vector3;

namespace {

// Expected values are written in terms of this step. The free fall test below counts five steps as
// 0.1 s, so one step is 0.02 s, the figure used in the examples here.
constexpr float kStep = engine::Time::kDefaultFixedDeltaTime;
constexpr float kGravity = -9.81f;

class BodiesTest : public testing::Test {
protected:
    PhysicsScene scene_;
};

struct DampingCase {
    float damping;
    int steps;
};

class FallTest : public BodiesTest, public testing::WithParamInterface<DampingCase> {};

// Each step: v = (v + g dt) × max(0, 1 − damping dt), then y += v dt.
TEST_P(FallTest, FollowsTheClosedFormOfGravityThenDamping) {
    const auto [damping, steps] = GetParam();
    auto body = PhysicsScene::BodyOn(*PhysicsScene::Sphere("Ball", {0, 100, 0}));
    body->SetLinearDamping(damping);
    float velocity = 0.0f;
    float height = 100.0f;
    for (int i = 0; i < steps; ++i) {
        // The clamp matters for the case with damping 60: 1 − 60 × 0.02 is −0.2, which would
        // reverse the velocity. Held at 0 it stops the ball in each step, so it stays at height
        // 100.
        velocity = (velocity + kGravity * kStep) * std::max(0.0f, 1.0f - damping * kStep);
        // The velocity just computed is used, not the one from before the step. Without damping
        // the first step gives −0.1962 and already lowers the ball by 0.003924.
        height += velocity * kStep;
    }
    scene_.Step(steps);
    EXPECT_NEAR(body->linearVelocity().y, velocity, 1e-4f);
    EXPECT_NEAR(body->position().y, height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Damping, FallTest,
                         testing::Values(DampingCase{0.0f, 25}, DampingCase{0.5f, 25}, DampingCase{3.0f, 50},
                                         DampingCase{60.0f, 5}));

struct ForceCase {
    const char* name;
    ForceMode mode;
    // Velocity after one step of a 2 kg body pushed with (4, 0, 0).
    float velocity;
};

class ForceModeTest : public BodiesTest, public testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesTheVelocityAsItsModeSays) {
    const ForceCase& c = GetParam();
    auto body = PhysicsScene::BodyOn(*PhysicsScene::Sphere("Ball", {0, 10, 0}));
    // A mass other than 1 is needed to tell the modes apart: with 1 kg, Force would equal
    // Acceleration and Impulse would equal VelocityChange.
    body->SetMass(2.0f);
    body->SetUseGravity(false);
    body->AddForce({4, 0, 0}, c.mode);
    scene_.Step();
    ExpectNear(body->linearVelocity(), {c.velocity, 0, 0}, 1e-4f);
    ExpectNear(body->position(), {c.velocity * kStep, 10, 0}, 1e-4f);
    // The push must act for one step only. A force that stayed on would double the velocity here,
    // from 0.04 to 0.08 in the Force case.
    scene_.Step();
    ExpectNear(body->linearVelocity(), {c.velocity, 0, 0}, 1e-4f);
}

// For the push of 4 on 2 kg the expected speeds are 0.04, 0.08, 2 and 4: Force and Impulse divide
// by the mass, Force and Acceleration multiply by the step.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         testing::Values(ForceCase{"Force", ForceMode::Force, 4.0f / 2.0f * kStep},
                                         ForceCase{"Acceleration", ForceMode::Acceleration, 4.0f * kStep},
                                         ForceCase{"Impulse", ForceMode::Impulse, 4.0f / 2.0f},
                                         ForceCase{"VelocityChange", ForceMode::VelocityChange, 4.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodiesTest, MovePositionPlacesADynamicBodyThatKeepsFalling) {
    auto body = PhysicsScene::BodyOn(*PhysicsScene::Sphere("Ball", {0, 10, 0}));
    scene_.Step();
    const float velocity = body->linearVelocity().y;
    body->MovePosition({3, 10, 0});
    scene_.Step();
    // The jump of 3 along x must not turn into velocity. Only gravity adds to it, so after two
    // steps the speed is −0.3924 and the body lies 0.007848 below the target height.
    const float expected = velocity + kGravity * kStep;
    EXPECT_NEAR(body->linearVelocity().y, expected, 1e-4f);
    ExpectNear(body->position(), {3, 10 + expected * kStep, 0}, 1e-4f);
}

TEST_F(BodiesTest, MovePositionOfAKinematicBodyPushesADynamicOne) {
    PhysicsScene::Ground();
    auto crate = PhysicsScene::BodyOn(*PhysicsScene::Box("Crate", {0, 0.5f, 0}));
    auto pusher = PhysicsScene::BodyOn(*PhysicsScene::Box("Pusher", {-1.5f, 0.5f, 0}), true);
    scene_.Step(10);
    for (int i = 0; i < 30; ++i) {
        // Each target starts from the position the last step reached, so the pusher advances 0.05
        // per step and 30 steps take it from −1.5 to 0. Its front face then stands at 0.5, which
        // puts the centre of the crate, one unit wide, near 1.0.
        pusher->MovePosition(pusher->position() + Vector3(0.05f, 0, 0));
        scene_.Step();
    }
    EXPECT_NEAR(pusher->position().x, 0.0f, 1e-4f);
    EXPECT_GT(crate->position().x, 0.9f);
}

TEST_F(BodiesTest, AVelocityWrittenToASleepingBodyWakesIt) {
    PhysicsScene::Ground();
    auto body = PhysicsScene::BodyOn(*PhysicsScene::Box("Crate", {0, 0.5f, 0}));
    scene_.Step(200);
    // Without this check the test could pass on a body that never slept, and would show nothing
    // about waking.
    ASSERT_TRUE(body->IsSleeping());
    body->SetLinearVelocity({0, 5, 0});
    scene_.Step();
    EXPECT_FALSE(body->IsSleeping());
    // One step at 5 less the gravity of that step lifts the crate by about 0.096, to roughly
    // 0.596; a crate that slept on would still be at 0.5.
    EXPECT_GT(body->position().y, 0.55f);
}

// A way a crate's support goes once the crate sleeps on it.
struct SupportGone {
    const char* name;
    std::function<void(engine::BoxCollider& shelf)> takeAway;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it a row would be printed as raw bytes.
void PrintTo(const SupportGone& row, std::ostream* out) {
    *out << row.name;
}

class SupportGoneTest : public BodiesTest, public testing::WithParamInterface<SupportGone> {};

TEST_P(SupportGoneTest, ABodyAsleepOnItsSupportFallsWhenTheSupportGoes) {
    PhysicsScene::Ground();
    // The shelf is 0.2 thick around y = 2, so its top is at 2.1 and a crate of half height 0.5
    // rests at 2.6, where it is placed.
    auto shelf = PhysicsScene::Box("Shelf", {0, 2, 0}, {2, 0.2f, 2});
    auto crate = PhysicsScene::BodyOn(*PhysicsScene::Box("Crate", {0, 2.6f, 0}));
    scene_.Step(200);
    ASSERT_TRUE(crate->IsSleeping()) << "the crate rests on the shelf";
    ASSERT_NEAR(crate->position().y, 2.6f, 0.01f);

    // Only the shelf is touched, so the crate has to be woken by the loss of its support. It then
    // drops 2.1, which takes about 0.65 s of the 3 s stepped below.
    GetParam().takeAway(*shelf);
    scene_.Step(150);

    EXPECT_NEAR(crate->position().y, 0.5f, 0.01f) << "the crate lies on the ground";
}

const SupportGone kSupportsGone[] = {
    {"ItsObjectSwitchedOff", [](engine::BoxCollider& shelf) { shelf.gameObject().SetActive(false); }},
    {"ItsObjectDestroyed", [](engine::BoxCollider& shelf) { engine::Object::Destroy(shelf.gameObject()); }},
    {"ItsColliderDisabled", [](engine::BoxCollider& shelf) { shelf.SetEnabled(false); }},
    {"MovedAwayByItsTransform",
     [](engine::BoxCollider& shelf) {
         // At x = 10 the shelf, 2 wide, spans 9 to 11 and is clear of the crate at x = 0.
         shelf.transform().SetPosition({10, 2, 0});
     }},
};

INSTANTIATE_TEST_SUITE_P(Ways, SupportGoneTest, testing::ValuesIn(kSupportsGone),
                         [](const auto& info) { return std::string(info.param.name); });

struct RestCase {
    const char* name;
    std::function<Ref<engine::Collider>()> make;
    float restingHeight;
};

class RestTest : public BodiesTest, public testing::WithParamInterface<RestCase> {};

TEST_P(RestTest, ABodyComesToRestWithinOneCentimetreOfTheGround) {
    PhysicsScene::Ground();
    auto body = PhysicsScene::BodyOn(*GetParam().make());
    // Frozen rotation keeps the capsule upright. If it tipped over it would rest at its radius of
    // 0.25 instead of half its height, 0.8.
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    scene_.Step(150);
    EXPECT_NEAR(body->position().y, GetParam().restingHeight, 0.01f);
    EXPECT_LT(std::abs(body->linearVelocity().y), 0.01f);
}

// Each resting height is the distance from the centre to the lowest point: 0.4 / 2 for the box,
// the radius 0.3 for the sphere and 1.6 / 2 for the capsule.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RestTest,
    testing::Values(
        RestCase{"Box",
                 [] {
                     return Ref<engine::Collider>(PhysicsScene::Box("Box", {0, 2, 0}, {1, 0.4f, 1}));
                 },
                 0.2f},
        RestCase{"Sphere",
                 [] {
                     return Ref<engine::Collider>(PhysicsScene::Sphere("Ball", {0, 3, 0}, 0.3f));
                 },
                 0.3f},
        RestCase{"Capsule",
                 [] {
                     return Ref<engine::Collider>(PhysicsScene::Capsule("Pill", {0, 4, 0}, 0.25f, 1.6f));
                 },
                 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodiesTest, FrozenAxesNeitherMoveNorTurn) {
    auto body = PhysicsScene::BodyOn(*PhysicsScene::Box("Crate", {0, 10, 0}));
    body->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    // Equal speeds go into x and z so that the frozen axis can be compared with a free one. Five
    // steps at 10 carry the body 1.0 along z, while x must stay at exactly 0.
    body->AddForce({10, 0, 10}, ForceMode::VelocityChange);
    body->SetAngularVelocity({3, 2, 1});
    scene_.Step(5);
    EXPECT_FLOAT_EQ(body->position().x, 0.0f);
    EXPECT_GT(body->position().z, 0.9f);
    EXPECT_LT(body->position().y, 10.0f);
    EXPECT_EQ(body->rotation(), Quaternion::identity());
}

TEST_F(BodiesTest, ATeleportIsSeenByAQueryInTheSameFrame) {
    auto body = PhysicsScene::BodyOn(*PhysicsScene::Box("Crate", {0, 0, 0}));
    body->SetUseGravity(false);
    scene_.Step();
    // No step or explicit sync follows, so the query has to pick up the new position itself. The
    // ray at x = 0 checks that the old place is empty as well.
    body->transform().SetPosition({10, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
}

TEST_F(BodiesTest, AColliderParentedUnderABodyBecomesPartOfItAtOnce) {
    auto cart = PhysicsScene::BodyOn(*PhysicsScene::Box("Cart", {0, 10, 0}));
    cart->SetUseGravity(false);
    auto plank = PhysicsScene::Box("Plank", {5, 10, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 20, 0}, {0, -1, 0}, hit));
    // The plank has no body of its own yet, so a hit on it names a collider but no rigidbody.
    EXPECT_EQ(hit.rigidbody, nullptr);
    plank->transform().SetParent(&cart->transform());
    // The attached body is read next, with no step or query in between, so the new parent is
    // passed to the physics side explicitly.
    Physics::SyncTransforms();
    EXPECT_EQ(plank->attachedRigidbody(), cart);
    ASSERT_TRUE(Physics::Raycast({5, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, plank);
    EXPECT_EQ(hit.rigidbody, cart);
    // For a collider that belongs to a body above it, the hit reports the body's transform, not
    // the plank's own.
    EXPECT_EQ(hit.transform.get(), &cart->transform());
    // Ten steps at speed 1 lower the cart by 0.2. The plank must follow to 9.8, and its top face,
    // half a unit higher, to 10.3.
    cart->SetLinearVelocity({0, -1, 0});
    scene_.Step(10);
    EXPECT_NEAR(plank->transform().position().y, 10 - 10 * kStep, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({5, 20, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 10.5f - 10 * kStep, 1e-3f);
}

TEST_F(BodiesTest, AKinematicChildFollowsItsRotatingParent) {
    auto turntable = PhysicsScene::Object("Turntable", {0, 0, 0});
    auto arm = PhysicsScene::Box("Arm", {2, 0, 0}, Vector3::one() * 0.5f, &turntable->transform());
    auto body = PhysicsScene::BodyOn(*arm, true);
    for (int quarter = 1; quarter <= 3; ++quarter) {
        turntable->transform().Rotate({0, 90, 0});
        // The position is taken from the transform before the step. The ray must find the arm
        // there already, and the step must bring the body to that place without shifting the arm.
        const Vector3 at = arm->transform().position();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(at + Vector3(0, 5, 0), {0, -1, 0}, hit)) << quarter;
        EXPECT_EQ(hit.collider, arm);
        scene_.Step();
        ExpectNear(body->position(), at, 1e-4f);
    }
}

TEST_F(BodiesTest, GravityChangedAtRunTimeActsFromTheNextStep) {
    auto body = PhysicsScene::BodyOn(*PhysicsScene::Sphere("Ball", {0, 10, 0}));
    EXPECT_EQ(Physics::gravity(), Vector3(0, kGravity, 0));
    scene_.Step(10);
    const Vector3 falling = body->linearVelocity();
    Physics::SetGravity({2, 0, 0});
    scene_.Step(10);
    // The new gravity has no y part, so the fall speed reached so far is kept, and ten steps add 2
    // × 0.2 = 0.4 along x.
    ExpectNear(body->linearVelocity(), falling + Vector3(2 * 10 * kStep, 0, 0), 1e-4f);
}

TEST_F(BodiesTest, SwitchingToKinematicKeepsThePoseAndStopsTheBody) {
    auto body = PhysicsScene::BodyOn(*PhysicsScene::Box("Crate", {0, 10, 0}));
    scene_.Step(10);
    const Vector3 held = body->position();
    body->SetIsKinematic(true);
    scene_.Step(10);
    // The body was falling at 1.962 when it was switched. Had it kept that speed, the ten steps
    // would have carried it about 0.39 lower.
    ExpectNear(body->position(), held, 1e-4f);
    body->SetIsKinematic(false);
    scene_.Step();
    EXPECT_LT(body->position().y, held.y);
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Bodies of no size at the far end of the float range, as a hostile scene file may place them: each
// kind of collider is simulated with finite values throughout, and a body elsewhere falls as usual.
TEST_F(BodiesTest, BodiesOfZeroScaleFarOutStepWithFiniteValues) {
    PhysicsScene::Ground();
    // The largest float is about 3.4e38, so merely doubling one of these coordinates already
    // overflows to infinity.
    const Vector3 farOut(3e38f, 3e38f, 3e38f);
    std::vector<Ref<Rigidbody>> bodies;
    for (engine::Collider* collider : std::initializer_list<engine::Collider*>{
             PhysicsScene::Box("Box", farOut).get(), PhysicsScene::Sphere("Ball", farOut).get(),
             PhysicsScene::Capsule("Capsule", farOut).get()}) {
        // The scale is set before the body is added, so the body is made on a collider that
        // already has no size.
        collider->transform().SetLocalScale(Vector3::zero());
        bodies.push_back(PhysicsScene::BodyOn(*collider));
    }
    const Ref<Rigidbody> faller = PhysicsScene::BodyOn(*PhysicsScene::Box("Faller", {0, 5, 0}));

    scene_.Step(10);

    for (const Ref<Rigidbody>& body : bodies) {
        EXPECT_TRUE(Finite(body->position())) << body->gameObject().name();
        EXPECT_TRUE(Finite(body->linearVelocity())) << body->gameObject().name();
        EXPECT_TRUE(Finite(body->angularVelocity())) << body->gameObject().name();
    }
    EXPECT_LT(faller->position().y, 5.0f);
}

// Two solid colliders of one static object, far apart: each holds what falls on it, a ray names the
// one it meets, and moving the object carries both away.
TEST_F(BodiesTest, TheCollidersOfOneStaticObjectEachHoldWhatFallsOnThemAndMoveWithIt) {
    auto ground = PhysicsScene::Object("Ground", {0, 0, 0});
    std::vector<Ref<engine::BoxCollider>> boxes;
    for (const float x : {-3.0f, 3.0f}) {
        boxes.push_back(ground->AddComponent<engine::BoxCollider>());
        boxes.back()->SetSize({2, 1, 2});
        // The boxes span x from −4 to −2 and from 2 to 4, with their tops at y = 0. The gap
        // between them lets the ray at x = 0 through.
        boxes.back()->SetCenter({x, -0.5f, 0});
    }
    const Ref<Rigidbody> ball = PhysicsScene::BodyOn(*PhysicsScene::Sphere("Ball", {3, 1, 0}));

    scene_.Step(100);
    ExpectNear(ball->position(), {3, 0.5f, 0}, 0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-3, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.get(), boxes[0].get());
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit)) << "the gap between them";

    ground->transform().SetPosition({0, -10, 0});
    ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit));
    // Nothing has stepped since the ground moved, so the ball still hangs at its old height and is
    // the first thing the ray meets at x = 3.
    EXPECT_EQ(hit.collider.get(), ball.get()->gameObject().GetComponent<engine::SphereCollider>().get());
    ASSERT_TRUE(Physics::Raycast({-3, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, -10.0f, 1e-3f);
    scene_.Step(5);
    // Five steps from rest add up to 9.81 × 0.02² × (1 + 2 + 3 + 4 + 5), about 0.059, which puts
    // the ball near 0.44. A ball still held by the old contact would stay at 0.5.
    EXPECT_LT(ball->position().y, 0.47f) << "it falls freely, 5 cm in the 0.1 s";
}

std::vector<float> RunPile(PhysicsScene& scene) {
    PhysicsScene::Ground();
    std::vector<Ref<Rigidbody>> bodies;
    for (int i = 0; i < 6; ++i) {
        // A spacing of 1.1 keeps the bodies, one unit high, apart at the start. The offsets in x
        // and z repeat after two and three bodies, so they land off centre and the run involves
        // uneven contacts.
        const Vector3 at(0.3f * static_cast<float>(i % 2), 1.0f + 1.1f * static_cast<float>(i),
                         0.2f * static_cast<float>(i % 3));
        bodies.push_back(i % 2 == 0 ? PhysicsScene::BodyOn(*PhysicsScene::Box("Box", at))
                                    : PhysicsScene::BodyOn(*PhysicsScene::Sphere("Ball", at)));
    }
    scene.Step(120);
    std::vector<float> poses;
    for (const auto& body : bodies) {
        const Vector3 p = body->position();
        const Quaternion q = body->rotation();
        poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return poses;
}

TEST(BodiesRunTest, TwoRunsOfTheSameSceneGiveIdenticalPoses) {
    std::vector<float> first;
    {
        // The block ends the first scene before the second is created, so the two runs do not
        // share a world. The comparison is exact, with no tolerance, so even the order in which
        // contacts are handled can matter.
        PhysicsScene scene;
        first = RunPile(scene);
    }
    PhysicsScene scene;
    EXPECT_EQ(RunPile(scene), first);
}

}  // namespace
