/*
 * Drives SweptProjectileDemo frame by frame with a fake in place of its sphere cast, so a test
 * decides when a hit occurs and can read what the component asked for. The fixture builds the
 * projectile and both effect templates; a world step makes the component sweep, the fake stores
 * the query in last_ and answers from hit_. The tests first check the shape and direction of the
 * sweep, then what a reported hit does to the projectile, the impact effect and the trailing
 * particle systems. Destroyed objects are seen through Refs, which compare equal to nullptr once
 * their object is gone.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/render/particles/ParticleSystem.h"
#include "src/gameplay/demos/SweptProjectileDemo.h"
#include "tests/src/gameplay/demos/DemoFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch::test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// What the projectile asked of its sweep.
struct SweptProjectileSweepCall {
    Vector3 origin;
    float radius = 0.0f;
    Vector3 direction;
    float distance = 0.0f;
};

// A projectile at (0, 1, 0) flying along +z at 10 m/s without gravity, with a flight and an impact
// effect template; its sweep is a fake that notes each call and reports `hit` when one is set.
class SweptProjectileDemoTest : public DemoFixture {
protected:
    SweptProjectileDemoTest() {
        flight_->AddComponent<engine::ParticleSystem>();
        // The templates stand 50 m to either side of the flight path, so a copy placed on the path
        // cannot be mistaken for its template by position.
        flight_->transform().SetPosition({50, 0, 0});
        impact_->transform().SetPosition({-50, 0, 0});
        projectile_->transform().SetPosition({0, 1, 0});
        body_->SetUseGravity(false);
        body_->SetLinearVelocity({0, 0, 10});
        demo_->flightPrefab = flight_;
        demo_->impactPrefab = impact_;
        demo_->SetSphereCast([this](const Vector3& origin, float radius, const Vector3& direction,
                                    engine::RaycastHit& result, float distance) {
            // Each call overwrites the one before, so last_ holds the newest sweep only. Without a
            // hit, result stays untouched and the return value alone says so.
            last_ = SweptProjectileSweepCall{origin, radius, direction, distance};
            if (hit_)
                result = *hit_;
            return hit_.has_value();
        });
    }

    Ref<GameObject> flight_ = GameObject::Create("Flame");
    Ref<GameObject> impact_ = GameObject::Create("Burst");
    // Declaration order matters: body_ and demo_ are added to projectile_ by their initialisers,
    // so it must come before them.
    Ref<GameObject> projectile_ = GameObject::Create("Projectile");
    Ref<engine::Rigidbody> body_ = projectile_->AddComponent<engine::Rigidbody>();
    Ref<SweptProjectileDemo> demo_ = projectile_->AddComponent<SweptProjectileDemo>();
    std::optional<engine::RaycastHit> hit_;
    SweptProjectileSweepCall last_;
};

TEST_F(SweptProjectileDemoTest, SweepsAlongItsVelocityOverOneFramesTravel) {
    world.Step();
    EXPECT_FLOAT_EQ(last_.radius, 1.0f);
    ExpectNear(last_.direction, {0, 0, 1}, 1e-5f);
    // Speed times frame time: at 10 m/s a frame of 0.02 s, for example, would sweep 0.2 m.
    EXPECT_NEAR(last_.distance, 10.0f * engine::Time::deltaTime(), 1e-4f);
    ExpectNear(projectile_->transform().forward(), {0, 0, 1}, 1e-5f);
    // The flight effect rides along.
    ASSERT_NE(demo_->flightPrefab, flight_);
    // By now the field names a copy parented to the projectile instead of the template. The
    // template has no parent, so the assertion before this stops the test before parent() is
    // dereferenced on it.
    EXPECT_EQ(&demo_->flightPrefab->transform().parent()->gameObject(), projectile_.get());
}

TEST_F(SweptProjectileDemoTest, SphereColliderRadiusComesBeforeTheSetting) {
    const struct {
        bool withSphere;
        float expected;
    } cases[] = {{true, 0.3f}, {false, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withSphere);
        auto shot = GameObject::Create("Shot");
        shot->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        if (c.withSphere)
            shot->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        auto demo = shot->AddComponent<SweptProjectileDemo>();
        float radius = 0.0f;
        demo->SetSphereCast([&radius](const Vector3&, float r, const Vector3&, engine::RaycastHit&, float) {
            radius = r;
            return false;
        });
        world.Step();
        EXPECT_FLOAT_EQ(radius, c.expected);
    }
}

TEST_F(SweptProjectileDemoTest, GravityBendsTheSweepDirection) {
    body_->SetUseGravity(true);
    world.Step();
    const float dt = engine::Time::deltaTime();
    const Vector3 velocity = body_->linearVelocity();
    // The expected direction adds one frame of gravity to the velocity. With 9.81 m/s² and a 0.02
    // s frame, (0, 0, 10) becomes (0, -0.196, 10), about 1.1 degrees below level.
    const Vector3 expected = (velocity + engine::Physics::gravity() * dt).normalized();
    ExpectNear(last_.direction, expected, 1e-4f);
}

TEST_F(SweptProjectileDemoTest, HitOnTheFirstUpdateSettlesOffTheSurfaceAndSpawnsTheTurnedImpact) {
    engine::RaycastHit hit;
    hit.point = {0, 1, 3};
    hit.normal = Vector3(0, 0, -1);
    // Set before the first step, so the very first sweep reports it. The fake does not compare
    // distances, so a point 3 m ahead counts although one frame's travel may be shorter.
    hit_ = hit;
    world.Step();
    // Gone at the end of the frame of the hit or, as a delay of 0 rounds, the next.
    world.Step();

    EXPECT_EQ(projectile_, nullptr);
    const Ref<GameObject> burst = GameObject::Find("Burst(Clone)");
    ASSERT_NE(burst, nullptr);
    // The impact sits 0.15 m off the surface along the normal: z = 3 - 0.15 = 2.85. Its rotation
    // takes +y onto the normal, so the effect points out of the surface.
    ExpectNear(burst->transform().position(), {0, 1, 3 - 0.15f}, 1e-5f);
    ExpectNear(burst->transform().rotation() * Vector3::up(), {0, 0, -1}, 1e-5f);
    world.StepSeconds(3.6);
    EXPECT_EQ(burst, nullptr);
}

TEST_F(SweptProjectileDemoTest, TrailsAfterTheFirstSystemLingerDetachedForTwoSeconds) {
    // The projectile gets a system of its own so that the trail is not the first one found on it.
    projectile_->AddComponent<engine::ParticleSystem>();
    auto trail = GameObject::Create("SmokeTrail");
    trail->AddComponent<engine::ParticleSystem>();
    trail->transform().SetParent(&projectile_->transform());
    // Glow is built just like the trail, apart from its name and its later place among the
    // children, yet it has to die with the projectile.
    auto glow = GameObject::Create("Glow");
    glow->AddComponent<engine::ParticleSystem>();
    glow->transform().SetParent(&projectile_->transform());
    // One step without a hit lets the projectile start and fly with both children attached before
    // the hit arrives.
    world.Step();
    engine::RaycastHit hit;
    hit.point = {0, 1, 3};
    hit.normal = Vector3::up();
    hit_ = hit;
    world.Step(2);

    EXPECT_EQ(projectile_, nullptr);
    EXPECT_EQ(glow, nullptr);
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->transform().IsRoot());
    world.StepSeconds(2.1);
    EXPECT_EQ(trail, nullptr);
}

}  // namespace
}  // namespace brenloch::test
