/*
 * Exercises a set of small gadgets in an engine world that advances in 0.1 s frames. A test builds
 * the objects, then either calls a gadget's entry point directly, as with grabs, triggers and
 * collisions, or steps the clock and looks at the outcome. Destruction is seen through Refs that
 * turn null, often after one more step because objects go at the end of a frame. Lifetimes are
 * checked shortly before and shortly after they run out, which leaves room for whole-frame timing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/physics/joints/ConfigurableJoint.h"
#include "platform/physics/messages/Collision.h"
#include "platform/render/particles/ParticleSystem.h"
#include "src/gameplay/gadgets/DebrisBurst.h"
#include "src/gameplay/gadgets/ExpiringSpinner.h"
#include "src/gameplay/gadgets/FacePlayerTurner.h"
#include "src/gameplay/gadgets/JumpSpawner.h"
#include "src/gameplay/gadgets/LaunchPad.h"
#include "src/gameplay/gadgets/PhysicsGrab.h"
#include "src/gameplay/gadgets/SpinningSpawner.h"
#include "src/gameplay/gadgets/WaterSplash.h"
#include "src/level/health/Health.h"
#include "src/level/targets/UseTarget.h"
#include "src/player/body/PlayerBody.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using test::ExpectNear;

// Frames of 0.1 s.
class GadgetsTest : public testing::Test {
protected:
    // Held by the base class so that it exists before the members of derived fixtures create
    // objects in it, and is destroyed after them.
    test::EngineWorld world_{0.1};
};

// A kinematic crate to grab.
class PhysicsGrabTest : public GadgetsTest {
protected:
    PhysicsGrabTest() {
        // The crate starts kinematic so that both switches can be seen: off when grabbed, and on
        // again after a release.
        crate_->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        grab_ = crate_->AddComponent<PhysicsGrab>();
        // The callbacks only count, so a test can tell a missing notification from a repeated one.
        grab_->grabbed = [this] { ++grabs_; };
        grab_->released = [this] { ++releases_; };
    }

    bool Kinematic() const { return crate_->GetComponent<engine::Rigidbody>()->isKinematic(); }
    std::size_t Joints() const { return crate_->GetComponents<engine::ConfigurableJoint>().size(); }

    Ref<GameObject> crate_ = GameObject::Create("Crate");
    Ref<PhysicsGrab> grab_;
    int grabs_ = 0;
    int releases_ = 0;
};

TEST_F(PhysicsGrabTest, GrabTiesTheBodyToAnAnchorThatMoveToDrags) {
    grab_->Grab({1, 2, 3});
    EXPECT_FALSE(Kinematic());
    EXPECT_EQ(grabs_, 1);
    ASSERT_NE(grab_->anchor(), nullptr);
    EXPECT_TRUE(grab_->anchor()->GetComponent<engine::Rigidbody>()->isKinematic());
    ExpectNear(grab_->anchor()->transform().position(), {1, 2, 3}, 1e-5f);
    ASSERT_NE(grab_->joint(), nullptr);
    // The joint sits on the crate and connects to the anchor's kinematic body. Moving the anchor
    // thus pulls the crate by physics instead of setting its position.
    EXPECT_EQ(grab_->joint()->connectedBody(), grab_->anchor()->GetComponent<engine::Rigidbody>());
    // Limited linear motion holds the crate near the anchor, while free angular motion lets it
    // swing about the point where it was grabbed.
    EXPECT_EQ(grab_->joint()->xMotion(), engine::ConfigurableJointMotion::Limited);
    EXPECT_EQ(grab_->joint()->angularYMotion(), engine::ConfigurableJointMotion::Free);
    EXPECT_FLOAT_EQ(grab_->joint()->zDrive().positionSpring, 100.0f);
    EXPECT_FLOAT_EQ(grab_->joint()->zDrive().positionDamper, 1000.0f);
    // The anchor moves within the call itself, so its position is checked without a step. The
    // crate would follow only as the physics advances.
    grab_->MoveTo({4, 2, 3});
    ExpectNear(grab_->anchor()->transform().position(), {4, 2, 3}, 1e-5f);
}

TEST_F(PhysicsGrabTest, ReleaseDropsTheJointAndTurnsKinematicHalfASecondLater) {
    grab_->Grab({0, 1, 0});
    grab_->Release();
    // The joint is destroyed at the end of the frame, so it can be counted as gone only after a
    // step.
    world_.Step();
    EXPECT_EQ(Joints(), 0u);
    EXPECT_EQ(releases_, 1);
    EXPECT_FALSE(Kinematic());
    // 0.1 + 0.45 = 0.55 s since the release, just past the half second after which the body
    // becomes kinematic again.
    world_.StepSeconds(0.45);
    EXPECT_TRUE(Kinematic());
}

TEST_F(PhysicsGrabTest, AGrabWithinTheHalfSecondCancelsTheSwitch) {
    grab_->Grab({0, 1, 0});
    grab_->Release();
    world_.StepSeconds(0.3);
    // This grab comes 0.3 s after the release, while the switch is still pending. The 1 s that
    // follows runs well past the 0.5 s mark, so a timer left running would have frozen the crate
    // by then.
    grab_->Grab({0, 1, 0});
    world_.StepSeconds(1.0);
    EXPECT_FALSE(Kinematic());
    EXPECT_EQ(Joints(), 1u);
}

TEST_F(PhysicsGrabTest, ASecondGrabReplacesTheJointAndOneReleaseFreesTheBody) {
    grab_->Grab({0, 1, 0});
    grab_->Grab({0, 2, 0});
    // The step lets the first joint finish being destroyed. Were it kept, two joints would hold
    // the crate and a single release would leave one behind.
    world_.Step();
    EXPECT_EQ(Joints(), 1u);
    EXPECT_EQ(grabs_, 2);
    grab_->Release();
    world_.Step();
    EXPECT_EQ(Joints(), 0u);
    // The anchor has a clean-up call of its own, separate from Release. Looking it up by name
    // afterwards also shows that the second grab left no extra anchor behind.
    grab_->DestroyAnchor();
    world_.Step();
    EXPECT_EQ(GameObject::Find(PhysicsGrab::kAnchorName), nullptr);
}

// The heading to the player is atan2(dx, dz) in degrees: 0 along +z and 90 along +x. The
// difference from the yaw is wrapped to half a turn either way, multiplied by the 0.5 passed in
// and clamped to 2 on either side. Right behind at yaw 0.5 that is 180 - 0.5 = 179.5, times 0.5 =
// 89.75, clamped to 2. A distance equal to the radius still counts as inside, which is why radius
// 0 works right above.
TEST_F(GadgetsTest, FacePlayerSpinTurnsTheShortWayAndClamps) {
    struct Case {
        float dx;
        float dz;
        float yaw;
        float radius;
        float spin;
    };
    for (const Case& turn :
         std::vector<Case>{{1, 1, 40, 5, 2.0f},       // 45 - 40 = 5, times 0.5 = 2.5, clamped to 2
                           {1, 1, 44, 5, 0.5f},       // 1 x 0.5
                           {0, 1, 358, 5, 1.0f},      // across 0/360: 2 degrees to go, not -358
                           {0, 1, 2, 5, -1.0f},       // the other way across 0
                           {0, -1, 0.5f, 5, 2.0f},    // right behind: nearly half a turn, clamped
                           {0, -1, -0.5f, 5, -2.0f},  // the same the other way round
                           {3, 4, 0, 4.9f, 0.0f},     // outside the radius: stop
                           {0, 0, 90, 0, -2.0f},      // radius 0, right above: turns toward atan2(0, 0) = 0
                           {0.1f, 0, 0, 0, 0.0f}}) {  // radius 0, beside it: outside
        EXPECT_FLOAT_EQ(FacePlayerTurner::SpinToward(turn.dx, turn.dz, turn.yaw, turn.radius, 0.5f),
                        turn.spin)
            << turn.dx << "," << turn.dz << " yaw " << turn.yaw << " radius " << turn.radius;
    }
}

TEST_F(GadgetsTest, FacePlayerTurnerWithoutAPlayerLogsOnceAndStaysStill) {
    auto statue = GameObject::Create("Statue");
    auto body = statue->AddComponent<engine::Rigidbody>();
    body->SetAngularVelocity({0, 1, 0});
    statue->AddComponent<FacePlayerTurner>()->radius = 10;
    // Five frames pass without a player body, yet one error is expected: the missing player is
    // reported once and not on every frame.
    world_.StepSeconds(0.5);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "player body"));
}

TEST_F(GadgetsTest, FacePlayerTurnerSpinsTheBodyTowardThePlayer) {
    auto player = GameObject::Create("Player");
    player->SetActive(false);
    // The turner finds the player through this registered instance, so it is set before the first
    // step.
    PlayerBody::SetInstance(player->AddComponent<PlayerBody>());
    player->transform().SetPosition({3, 0, 0});
    auto statue = GameObject::Create("Statue");
    auto body = statue->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    statue->AddComponent<FacePlayerTurner>()->radius = 10;
    // The player is along +x, 90 degrees from the statue's yaw of 0, so the spin is clamped to 2
    // rad/s. Two frames turn it by at most 0.4 rad, about 23 degrees, which still leaves enough
    // angle for the clamp to hold.
    world_.Step(2);
    EXPECT_NEAR(body->angularVelocity().y, 2.0f, 0.01f);
}

// Two prefabs (inactive templates) hop from the origin to the target.
class JumpSpawnerTest : public GadgetsTest {
protected:
    JumpSpawnerTest() {
        for (const char* name : {"Apple", "Pear"}) {
            auto prefab = GameObject::Create(name);
            prefab->SetActive(false);
            // spawner_ is created by its member initialiser and so already exists when this body
            // runs.
            spawner_->prefabs.push_back(prefab);
        }
        auto origin = GameObject::Create("Origin");
        origin->transform().SetPosition({0, 1, 0});
        auto target = GameObject::Create("Target");
        target->transform().SetPosition({4, 0, 0});
        spawner_->origin = &origin->transform();
        spawner_->target = &target->transform();
    }

    Ref<JumpSpawner> spawner_ = GameObject::Create("Spawner")->AddComponent<JumpSpawner>();
};

TEST_F(JumpSpawnerTest, SpawnsAtTheOriginAndLandsOnTheTarget) {
    spawner_->Spawn();
    // The object is taken from current() instead of being looked up by name, so the test holds
    // whichever of the two prefabs is chosen.
    const Ref<GameObject> made = spawner_->current();
    ASSERT_NE(made, nullptr);
    // Checked before any step: Spawn itself places the object at the origin, and the hop begins
    // with the following frames.
    ExpectNear(made->transform().position(), {0, 1, 0}, 1e-5f);
    world_.StepSeconds(1.1);
    ExpectNear(made->transform().position(), {4, 0, 0}, 1e-4f);
}

TEST_F(JumpSpawnerTest, LifetimeMinusOneKeepsAndClearDestroysOnlyTheLast) {
    spawner_->Spawn();
    const Ref<GameObject> first = spawner_->current();
    spawner_->Spawn();
    const Ref<GameObject> second = spawner_->current();
    // The lifetime is still at its default, so even 30 s must not remove what was spawned.
    world_.StepSeconds(30);
    EXPECT_NE(first, nullptr);
    // Clear reaches only the object in current(). The first one stopped being tracked at the
    // second Spawn and therefore stays.
    spawner_->Clear();
    world_.Step();
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(first, nullptr);

    // Set before Spawn so that it applies to the next object: alive after 1.9 s and gone by 2.1 s.
    spawner_->lifetime = 2.0f;
    spawner_->Spawn();
    const Ref<GameObject> brief = spawner_->current();
    world_.StepSeconds(1.9);
    EXPECT_NE(brief, nullptr);
    world_.StepSeconds(0.2);
    EXPECT_EQ(brief, nullptr);
}

TEST_F(GadgetsTest, WaterSplashIsAsWideAsTheBodyAtTheWatersHeight) {
    auto water = GameObject::Create("Water");
    water->transform().SetPosition({0, -1, 0});
    auto splash = water->AddComponent<WaterSplash>();
    auto crate = GameObject::Create("Crate");
    crate->transform().SetPosition({2, 5, 7});
    auto box = crate->AddComponent<engine::BoxCollider>();
    box->SetSize({3, 1, 1});
    // With no prefab set the handler must return without spawning. A splash made here would also
    // spoil the count of one below.
    splash->OnTriggerEnter(*box);  // no splash prefab yet: nothing

    auto drops = GameObject::Create("Drops");
    drops->SetActive(false);
    auto particles = drops->AddComponent<engine::ParticleSystem>();
    // The splash lives for duration plus particle lifetime, 1.0 + 0.5 = 1.5 s, so it is present
    // after 1.4 s and gone by 1.6 s.
    particles->main.duration = 1.0f;
    particles->main.startLifetime = 0.5f;
    splash->splash = particles;
    splash->sizeFactor = 2.0f;
    auto sensor = GameObject::Create("Sensor")->AddComponent<engine::SphereCollider>();
    // A trigger volume entering the water has no solid body to splash with, so it must be ignored.
    sensor->SetIsTrigger(true);
    splash->OnTriggerEnter(*sensor);
    splash->OnTriggerEnter(*box);
    std::vector<Ref<GameObject>> made;
    // The search includes inactive objects and so returns the template too, which is left out by
    // its address.
    for (const auto& object : GameObject::FindObjectsOfType<engine::ParticleSystem>(true)) {
        if (&object->gameObject() != drops.get())
            made.push_back(&object->gameObject());
    }
    ASSERT_EQ(made.size(), 1u) << "one splash, none for the trigger";
    // The position mixes two sources: x and z from the crate at (2, 5, 7), and the height from the
    // water at -1.
    ExpectNear(made[0]->transform().position(), {2, -1, 7}, 1e-4f);
    // The crate's width of 3 times the size factor 2 gives 6, applied evenly on all axes.
    ExpectNear(made[0]->transform().localScale(), {6, 6, 6}, 1e-4f);
    world_.StepSeconds(1.4);
    EXPECT_NE(made[0], nullptr);
    world_.StepSeconds(0.2);
    EXPECT_EQ(made[0], nullptr);
}

TEST_F(GadgetsTest, LaunchPadThrowsOnlyThePlayerUpAndGivesBackTheAirJump) {
    auto pad = GameObject::Create("Pad")->AddComponent<LaunchPad>();
    pad->launchSpeed = 12.0f;
    auto player = GameObject::Create("Player");
    player->SetActive(false);
    auto body = player->AddComponent<PlayerBody>();
    body->rigidbody = player->AddComponent<engine::Rigidbody>();
    // Marked as used beforehand, since otherwise the check that the pad gives it back would pass
    // without the pad doing anything.
    body->SetAirJumpUsed(true);
    auto crate = GameObject::Create("Crate");
    auto crateBody = crate->AddComponent<engine::Rigidbody>();
    // The crate has a rigidbody but no PlayerBody, which is what tells the two apart. No frame is
    // stepped in this test, so gravity adds nothing and the velocities can be compared directly.
    pad->OnCollisionEnter(engine::Collision{.gameObject = crate, .rigidbody = crateBody});
    ExpectNear(crateBody->linearVelocity(), {}, 1e-5f);
    pad->OnCollisionEnter(engine::Collision{.gameObject = player, .rigidbody = body->rigidbody});
    ExpectNear(body->rigidbody->linearVelocity(), {0, 12, 0}, 1e-5f);
    EXPECT_FALSE(body->airJumpUsed());
}

TEST_F(GadgetsTest, DebrisBurstsOnEveryDeathWhileEnabled) {
    auto shard = GameObject::Create("Shard");
    shard->SetActive(false);
    auto centre = GameObject::Create("Centre");
    centre->transform().SetPosition({0, 5, 0});
    auto health = GameObject::Create("Rock")->AddComponent<Health>();
    health->maximum = 1;
    auto burstObject = GameObject::Create("Burst");
    // Inactive while its fields are filled in, so the burst already has its health and debris when
    // it is activated.
    burstObject->SetActive(false);
    auto burst = burstObject->AddComponent<DebrisBurst>();
    burst->centre = &centre->transform();
    burst->radius = 2.0f;
    burst->health = health;
    burst->debris = shard;
    burstObject->SetActive(true);
    world_.Step();
    const auto pieces = [&] {
        std::vector<Ref<engine::Transform>> found;
        // Pieces are found by name, inactive ones included, and the template is skipped by
        // address. The result accumulates over bursts, so later checks compare it with earlier
        // counts.
        for (const auto& piece : engine::Object::FindObjectsOfType<engine::Transform>(true)) {
            if (piece->gameObject().name().starts_with("Shard") && &piece->gameObject() != shard.get())
                found.push_back(piece);
        }
        return found;
    };
    health->Die();
    const auto first = pieces();
    EXPECT_GE(first.size(), 3u);
    EXPECT_LE(first.size(), 6u);
    // Distances are taken from the centre at height 5. Pieces scattered about the burst's own
    // object at the origin would fail this.
    for (const auto& piece : first)
        EXPECT_LE(Vector3::Distance(piece->position(), {0, 5, 0}), 2.0f + 1e-4f);
    // A dead health has to be healed before it can die again. No frame passes between the bursts,
    // so the pieces of the first are all still there to be counted.
    health->Heal(1);
    health->Die();
    EXPECT_GE(pieces().size(), first.size() + 3) << "a healed health bursts again";
    const std::size_t before = pieces().size();
    // A disabled burst must no longer react to the death, so the count has to stay exactly as it
    // was.
    burst->SetEnabled(false);
    health->Heal(1);
    health->Die();
    EXPECT_EQ(pieces().size(), before);
}

TEST_F(GadgetsTest, SpinningSpawnerMakesTargetsEveryIntervalThatSpinAndExpire) {
    auto prefab = GameObject::Create("Ring");
    prefab->SetActive(false);
    auto point = GameObject::Create("Point");
    point->transform().SetPosition({1, 2, 3});
    auto spawner = GameObject::Create("Spawner")->AddComponent<SpinningSpawner>();
    spawner->prefab = prefab->AddComponent<UseTarget>();
    spawner->spawnPoint = &point->transform();
    spawner->interval = 1.0f;
    spawner->spinSpeed = 90.0f;
    spawner->lifetime = 1.5f;
    // Spawns fall at about 1, 2 and 3 s. The checks at 0.9, 1.15 and 2.15 s therefore see none,
    // one and two targets.
    world_.StepSeconds(0.9);
    EXPECT_TRUE(spawner->spawned().empty()) << "the first one interval after start-up";
    world_.StepSeconds(0.25);
    ASSERT_EQ(spawner->spawned().size(), 1u);
    const Ref<engine::Transform> first = spawner->spawned()[0];
    ExpectNear(first->position(), {1, 2, 3}, 1e-5f);
    world_.StepSeconds(1.0);
    EXPECT_EQ(spawner->spawned().size(), 2u);
    // One second at 90 degrees per second is a quarter turn. A frame adds 9 degrees, so the
    // tolerance of 10 allows for being one frame off.
    EXPECT_NEAR(first->eulerAngles().y, 90.0f, 10.0f);
    // At about 2.75 s the first target, spawned at 1 s with 1.5 s to live, is gone, while the
    // second lasts until 3.5 s.
    world_.StepSeconds(0.6);
    EXPECT_EQ(first, nullptr);
    // The spawner clears its list in its own update, one frame later. The third target is due only
    // at 3 s, so exactly one remains.
    world_.Step();
    EXPECT_EQ(spawner->spawned().size(), 1u) << "the next frame drops the expired one";
}

TEST_F(GadgetsTest, ExpiringSpinnerSpinsAboutItsForwardAxisAndGoesAfterTenSeconds) {
    auto spinner = GameObject::Create("Star")->AddComponent<ExpiringSpinner>();
    // A yaw of 90 degrees turns the forward axis from +z to +x. Spinning about the object's own
    // forward axis must leave that direction as it is, and spinning about a world axis would not.
    spinner->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    spinner->spinSpeed = 90.0f;
    world_.StepSeconds(1.0);
    ExpectNear(spinner->transform().forward(), {1, 0, 0}, 1e-3f);
    // A quarter turn about the forward axis takes its up (world +y) over to its old left, world +z.
    ExpectNear(spinner->transform().up(), {0, 0, 1}, 0.05f);
    // 1.0 + 8.8 = 9.8 s, just short of the ten seconds; the next 0.4 s carries it past them.
    world_.StepSeconds(8.8);
    EXPECT_NE(spinner, nullptr);
    world_.StepSeconds(0.4);
    EXPECT_EQ(spinner, nullptr);
}

}  // namespace
}  // namespace brenloch
