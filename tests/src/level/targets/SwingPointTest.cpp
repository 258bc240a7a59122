/*
 * Checks the list of enabled swing points that SwingPoint::All returns, and which collider a point
 * picks. Points are built on inactive objects, so each test decides when a point becomes enabled
 * and what its object holds by then.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "src/level/targets/SwingPoint.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

// The object is made inactive before the component is added, so the point isn't enabled until the
// test activates the object.
engine::Ref<SwingPoint> MakePoint(const char* name) {
    auto object = engine::GameObject::Create(name);
    object->SetActive(false);
    auto point = object->AddComponent<SwingPoint>();
    return point;
}

TEST(SwingPointListTest, ListsTheEnabledPointsInTheOrderTheyWereEnabled) {
    test::EngineWorld world;
    auto first = MakePoint("First");
    auto second = MakePoint("Second");
    // Activated in the reverse of creation order, so a list sorted by creation would fail.
    second->gameObject().SetActive(true);
    first->gameObject().SetActive(true);
    EXPECT_EQ(SwingPoint::All(), (std::vector<engine::Ref<SwingPoint>>{second, first}));
    second->SetEnabled(false);
    EXPECT_EQ(SwingPoint::All(), (std::vector<engine::Ref<SwingPoint>>{first}));
    // Enabling a point again puts it at the end instead of back in its old place.
    second->SetEnabled(true);
    EXPECT_EQ(SwingPoint::All(), (std::vector<engine::Ref<SwingPoint>>{first, second}));
}

TEST(SwingPointListTest, TakesItsOwnColliderElseTheFirstAmongItsChildren) {
    test::EngineWorld world;
    auto own = MakePoint("Own");
    auto ownCollider = own->gameObject().AddComponent<engine::SphereCollider>();
    auto child = engine::GameObject::Create("Shape");
    child->transform().SetParent(&own->transform(), false);
    // The child's box is a competitor that must lose to the sphere on the point's own object.
    child->AddComponent<engine::BoxCollider>();
    own->gameObject().SetActive(true);
    EXPECT_EQ(own->collider(), ownCollider);

    auto parent = MakePoint("Parent");
    auto shape = engine::GameObject::Create("Shape");
    shape->transform().SetParent(&parent->transform(), false);
    auto childCollider = shape->AddComponent<engine::BoxCollider>();
    parent->gameObject().SetActive(true);
    EXPECT_EQ(parent->collider(), childCollider);

    auto bare = MakePoint("Bare");
    bare->gameObject().SetActive(true);
    // With no collider on the object or below it, the result is null.
    EXPECT_EQ(bare->collider(), nullptr);
}

}  // namespace
}  // namespace brenloch
