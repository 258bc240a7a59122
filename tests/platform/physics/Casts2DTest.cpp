/*
 * Casts 2D rays along and across a row of three colliders and checks what is hit, where, how far
 * away and with which normal. The fixture builds the row afresh for each test, so a test can move,
 * disable or rescale a collider without affecting another. Changes are followed directly by a
 * query with no simulation step between them, so the queries themselves must see the current
 * state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/colliders2d/BoxCollider2D.h"
#include "platform/physics/colliders2d/CircleCollider2D.h"
#include "tests/support/EngineWorld.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

// Along +x: a 2 x 2 box at x = 5, a circle of radius 1 at x = 10 (its object at x = 8 with an offset of
// 2), and a box on the ignore-raycast layer at x = 15.
class Casts2DTest : public testing::Test {
protected:
    Casts2DTest() {
        box_ = Make("Box", {5, 0, 0})->AddComponent<BoxCollider2D>();
        box_->SetSize({2, 2});
        circle_ = Make("Circle", {8, 0, 0})->AddComponent<CircleCollider2D>();
        circle_->SetRadius(1.0f);
        circle_->SetOffset({2, 0});
        // This reference ends with the constructor, yet the mask test still hits the object later,
        // so the object does not depend on it to stay alive.
        auto hidden = Make("Hidden", {15, 0, 0});
        hidden->SetLayer(2);
        hidden->AddComponent<BoxCollider2D>();
    }

    static Ref<GameObject> Make(const std::string& name, const Vector3& position) {
        auto object = GameObject::Create(name);
        object->transform().SetPosition(position);
        return object;
    }

    // Declared first, so the world is ready before the constructor body creates objects in it and
    // is torn down after the two references below.
    brenloch::test::EngineWorld world_;
    Ref<BoxCollider2D> box_;
    Ref<CircleCollider2D> circle_;
};

struct Expected {
    std::string name;
    Vector2 point;
    float distance;
};

struct Cast2DCase {
    const char* label;
    Vector2 origin;
    Vector2 direction;
    std::optional<Expected> hit;
};

TEST_F(Casts2DTest, RaysHitTheNearestShapeOnTheDefaultLayersOrNothing) {
    // Distances are in world units, not multiples of the direction: {3, 0} still gives 4. The ray
    // from x = 20 passes the hidden box at 15 and meets the circle at 10 + 1 = 11, so 9 away. A
    // ray that starts inside a shape, or has no direction, reports its own origin at distance 0.
    const Cast2DCase cases[] = {
        {"box face", {0, 0}, {1, 0}, Expected{"Box", {4, 0}, 4}},
        {"unnormalised direction", {0, 0.5f}, {3, 0}, Expected{"Box", {4, 0.5f}, 4}},
        {"nearest of two", {20, 0}, {-1, 0}, Expected{"Circle", {11, 0}, 9}},
        {"circle through its offset", {10, 5}, {0, -1}, Expected{"Circle", {10, 1}, 4}},
        {"miss", {0, 3}, {1, 0}, std::nullopt},
        {"behind the origin", {0, 0}, {-1, 0}, std::nullopt},
        {"starting inside", {5.5f, 0.5f}, {1, 0}, Expected{"Box", {5.5f, 0.5f}, 0}},
        {"zero direction over a collider", {10.5f, 0}, {0, 0}, Expected{"Circle", {10.5f, 0}, 0}},
        {"zero direction over nothing", {7, 0}, {0, 0}, std::nullopt},
        {"ignore-raycast layer", {13, 0}, {1, 0}, std::nullopt},
    };
    for (const Cast2DCase& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        const engine::RaycastHit2D hit = Physics2D::Raycast(testCase.origin, testCase.direction);
        // Fatal on purpose: after a mismatch the lines below could read a collider that is not
        // there, or an expectation that is empty.
        ASSERT_EQ(static_cast<bool>(hit), testCase.hit.has_value());
        if (!testCase.hit)
            continue;
        EXPECT_EQ(hit.collider->gameObject().name(), testCase.hit->name);
        EXPECT_EQ(hit.transform.get(), &hit.collider->transform());
        EXPECT_NEAR(hit.point.x, testCase.hit->point.x, 1e-3f);
        EXPECT_NEAR(hit.point.y, testCase.hit->point.y, 1e-3f);
        EXPECT_NEAR(hit.distance, testCase.hit->distance, 1e-3f);
    }
}

TEST_F(Casts2DTest, AFaceHitGivesTheOutwardNormal) {
    const auto hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 0.0f, 1e-5f);
}

TEST_F(Casts2DTest, ColliderChangesAreSeenByTheNextQuery) {
    box_->SetEnabled(false);
    auto hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Circle") << "a disabled collider is not hit";

    box_->SetEnabled(true);
    box_->transform().SetPosition({2, 0, 0});
    box_->transform().SetLocalScale({2, 1, 1});
    // The ray starts at −5 because the moved box now spans 0 to 4, and a ray from 0 would begin on
    // its face.
    hit = Physics2D::Raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 0.0f, 1e-3f) << "moved and scaled: 4 wide around x = 2";

    box_->gameObject().SetActive(false);
    hit = Physics2D::Raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Circle") << "an inactive object's collider is not hit";
}

TEST_F(Casts2DTest, ALimitedRayStopsShortAndAMaskPicksLayers) {
    // The near face of the box is at x = 4, so 3.5 falls short of it and 4.5 reaches it.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.5f));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 4.5f));
    // The mask holds only layer 2, so the ray passes through the box and the circle and reaches
    // the object that a default ray ignores. The distance comes before the mask, so an unlimited
    // one is passed explicitly.
    const auto hidden = Physics2D::Raycast({0, 0}, {1, 0}, engine::Physics::kInfinity, 1 << 2);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden.collider->gameObject().name(), "Hidden");
}

}  // namespace
