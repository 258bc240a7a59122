/*
 * Checks ray, sphere and line casts against a fixed row of boxes along +z. The fixture builds the
 * row, and each table case goes through RunCast, which picks the matching Physics query, so one
 * set of expectations covers all three shapes. Expected distances follow from the box centres and
 * depths, so moving a box in the fixture means working out the cases again. The trigger flag in
 * Physics is shared by all tests, so each case sets it before casting and the fixture puts it
 * back. Two further tests cover the query returning several hits and the raycast against a single
 * collider.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/queries/RaycastHit.h"
#include "tests/platform/physics/PhysicsScene.h"

using brenloch::test::PhysicsScene;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

namespace {

// Part of the default raycast mask, as the cases that hit Hidden with kDefaultMask show, but not
// of kDefaultOnly.
constexpr int kHiddenLayer = 8;
// Bit 0 alone, so a cast with this mask passes through Hidden and Glass.
constexpr int kDefaultOnly = 1;

// Along +z at a height of 1 m: a box the casts start inside, a trigger, a box on layer 8, a pane on
// the ignore-raycast layer, a wall, and a cart body whose bumper is a child collider.
class CastsTest : public testing::Test {
protected:
    CastsTest() {
        PhysicsScene::Ground();
        PhysicsScene::Box("Inside", {0, 1, 0});
        PhysicsScene::Box("Trigger", {0, 1, 3}, {2, 2, 0.2f})->SetIsTrigger(true);
        PhysicsScene::Box("Hidden", {0, 1, 5})->gameObject().SetLayer(kHiddenLayer);
        PhysicsScene::Box("Glass", {0, 1, 6.5f}, {2, 2, 0.2f})->gameObject().SetLayer(2);
        PhysicsScene::Box("Wall", {0, 1, 8}, {2, 2, 1});
        auto cart = PhysicsScene::Object("Cart", {0, 1, 12});
        // The position is in world space although a parent is given: the front face lies at 11 -
        // 0.1 = 10.9, which a ray from z = 9 meets after 1.9.
        PhysicsScene::Box("Bumper", {0, 1, 11}, {2, 2, 0.2f}, &cart->transform());
        cart->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    }
    // The flag outlives the fixture, and the SphereCastAll test expects Trigger among its hits
    // without setting it.
    ~CastsTest() override { Physics::SetQueriesHitTriggers(true); }

    PhysicsScene scene_;
};

enum class Cast { Ray, Sphere, Line };

struct CastCase {
    const char* name;
    Cast cast;
    float startZ;
    // Sets the end point of a Line; for the other two shapes it is the greatest distance.
    float length;
    int mask;
    QueryTriggerInteraction triggers;
    bool globalHitTriggers;
    // Empty when nothing is hit.
    const char* collider;
    // Travel of the ray's tip or of the sphere's centre. From z = 0, Trigger is met at 3 - 0.1 =
    // 2.9 by a ray and at 2.9 - 0.25 = 2.65 by the sphere.
    float distance;
    // Name of the object whose rigidbody the collider belongs to, empty for a collider without
    // one.
    const char* body;
};

constexpr float kRadius = 0.25f;
constexpr auto kGlobal = QueryTriggerInteraction::UseGlobal;
constexpr auto kIgnore = QueryTriggerInteraction::Ignore;
constexpr auto kCollide = QueryTriggerInteraction::Collide;
constexpr int kDefaultMask = Physics::kDefaultRaycastLayers;
constexpr float kFar = Physics::kInfinity;

class CastTableTest : public CastsTest, public testing::WithParamInterface<CastCase> {};

bool RunCast(const CastCase& c, RaycastHit& hit) {
    const Vector3 origin(0, 1, c.startZ);
    switch (c.cast) {
        case Cast::Ray:
            return Physics::Raycast(origin, {0, 0, 1}, hit, c.length, c.mask, c.triggers);
        case Cast::Sphere:
            return Physics::SphereCast(origin, kRadius, {0, 0, 1}, hit, c.length, c.mask, c.triggers);
        case Cast::Line:
            return Physics::Linecast(origin, origin + Vector3(0, 0, c.length), hit, c.mask, c.triggers);
    }
    return false;
}

TEST_P(CastTableTest, ReportsTheNearestColliderTheQueryAccepts) {
    const CastCase& c = GetParam();
    Physics::SetQueriesHitTriggers(c.globalHitTriggers);
    RaycastHit hit;
    const bool hitSomething = RunCast(c, hit);
    // Ends the test on a mismatch, because the checks further down read the hit's collider and
    // transform.
    ASSERT_EQ(hitSomething, std::string(c.collider) != "");
    if (!hitSomething)
        return;
    EXPECT_EQ(hit.collider->name(), c.collider);
    EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
    // A sphere touches the surface one radius ahead of its centre: 0 + 2.65 + 0.25 gives the same
    // 2.9 as the ray.
    const float surface = c.startZ + c.distance + (c.cast == Cast::Sphere ? kRadius : 0.0f);
    EXPECT_NEAR(hit.point.z, surface, 2e-3f);
    EXPECT_NEAR(hit.point.x, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    const std::string body = c.body;
    EXPECT_EQ(hit.rigidbody != nullptr, !body.empty());
    // The transform is the body's when there is one, so a hit on Bumper reports Cart here while
    // hit.collider still names Bumper.
    EXPECT_EQ(hit.transform->name(), body.empty() ? c.collider : body);
}

// The misses stop just short of a face: 4.0 ends before Hidden at 4.5, and 2.5 before the sphere's
// 2.65. Cases from z = 6 start behind Hidden and in front of Glass, so the mask alone decides
// between Glass at 6.4 and Wall at 7.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, CastTableTest,
    testing::Values(
        CastCase{"RayStartsInsideThenHitsTheTrigger", Cast::Ray, 0, kFar, kDefaultMask, kGlobal, true,
                 "Trigger", 2.9f, ""},
        CastCase{"RayGlobalFlagOffSkipsTheTrigger", Cast::Ray, 0, kFar, kDefaultMask, kGlobal, false,
                 "Hidden", 4.5f, ""},
        CastCase{"RayIgnoringTriggers", Cast::Ray, 0, kFar, kDefaultMask, kIgnore, true, "Hidden", 4.5f, ""},
        CastCase{"RayCollidingWithTriggersDespiteTheFlag", Cast::Ray, 0, kFar, kDefaultMask, kCollide, false,
                 "Trigger", 2.9f, ""},
        CastCase{"RayMaskOfTheDefaultLayer", Cast::Ray, 0, kFar, kDefaultOnly, kIgnore, true, "Wall", 7.5f,
                 ""},
        CastCase{"RayDefaultLayersSkipIgnoreRaycast", Cast::Ray, 6, kFar, kDefaultMask, kGlobal, true, "Wall",
                 1.5f, ""},
        CastCase{"RayAllLayersHitIgnoreRaycast", Cast::Ray, 6, kFar, Physics::kAllLayers, kGlobal, true,
                 "Glass", 0.4f, ""},
        CastCase{"RayTooShort", Cast::Ray, 0, 4.0f, kDefaultMask, kIgnore, true, "", 0, ""},
        CastCase{"RayHitsACompoundChild", Cast::Ray, 9, kFar, kDefaultMask, kGlobal, true, "Bumper", 1.9f,
                 "Cart"},
        CastCase{"SphereStartsInsideThenHitsTheTrigger", Cast::Sphere, 0, kFar, kDefaultMask, kGlobal, true,
                 "Trigger", 2.65f, ""},
        CastCase{"SphereIgnoringTriggers", Cast::Sphere, 0, kFar, kDefaultMask, kIgnore, true, "Hidden",
                 4.25f, ""},
        CastCase{"SphereMaskOfTheDefaultLayer", Cast::Sphere, 0, 20, kDefaultOnly, kIgnore, true, "Wall",
                 7.25f, ""},
        CastCase{"SphereTooShort", Cast::Sphere, 0, 2.5f, kDefaultMask, kGlobal, true, "", 0, ""},
        CastCase{"SphereHitsACompoundChild", Cast::Sphere, 9, 5, kDefaultMask, kGlobal, true, "Bumper", 1.65f,
                 "Cart"},
        CastCase{"LineShortOfTheHiddenBox", Cast::Line, 0, 4.0f, kDefaultMask, kIgnore, true, "", 0, ""},
        CastCase{"LineReachingTheHiddenBox", Cast::Line, 0, 5.0f, kDefaultMask, kIgnore, true, "Hidden", 4.5f,
                 ""},
        CastCase{"LineMaskOfTheDefaultLayer", Cast::Line, 0, 9.0f, kDefaultOnly, kGlobal, true, "Trigger",
                 2.9f, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastsTest, SphereCastAllReportsEveryAcceptedColliderNearestFirst) {
    // Inside is not expected because the sphere starts in it, nor Glass because no mask is passed
    // and its layer is outside the default one.
    const auto hits = Physics::SphereCastAll({0, 1, 0}, kRadius, {0, 0, 1}, kFar);

    std::vector<std::string> names;
    for (const RaycastHit& hit : hits)
        names.push_back(hit.collider->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Hidden", "Wall", "Bumper"}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[2].distance, 8.0f - 0.5f - kRadius, 0.01f);
    EXPECT_EQ(hits[3].transform->name(), "Cart");
    // The first hit would come at 2.65, beyond this length.
    EXPECT_TRUE(Physics::SphereCastAll({0, 1, 0}, kRadius, {0, 0, 1}, 2.0f).empty());
}

TEST_F(CastsTest, ColliderRaycastTestsOnlyThatCollider) {
    auto wall = engine::GameObject::Find("Wall")->GetComponent<engine::BoxCollider>();
    RaycastHit hit;
    // The ray crosses Inside, Trigger, Hidden and Glass on its way, which a collider's own Raycast
    // disregards.
    ASSERT_TRUE(wall->Raycast(engine::Ray({0, 1, 0}, {0, 0, 1}), hit, Physics::kInfinity));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // The wall's face is at 8 - 0.5 = 7.5, so 7.0 falls short.
    EXPECT_FALSE(wall->Raycast(engine::Ray({0, 1, 0}, {0, 0, 1}), hit, 7.0f));
    EXPECT_FALSE(wall->Raycast(engine::Ray({0, 1, 0}, {0, 0, -1}), hit, Physics::kInfinity));
    auto inside = engine::GameObject::Find("Inside")->GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(inside->Raycast(engine::Ray({0, 1, 0}, {0, 0, 1}), hit, Physics::kInfinity));
}

}  // namespace
