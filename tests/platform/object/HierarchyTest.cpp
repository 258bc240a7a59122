/*
 * Checks how game objects behave as a tree: sibling order, path lookup, reparenting, world and
 * local poses, activity, component searches and tag searches. A test builds named objects through
 * the fixture's Make, which can hang each new object under an earlier one, then moves, deactivates
 * or destroys some of them and reads the outcome back through Transform and GameObject. Refused
 * operations are checked through the log of the fixture's world. No test here steps a frame, so
 * each expected change has to be visible as soon as the call that makes it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Transform.h"
#include "tests/support/EngineWorld.h"

using engine::GameObject;
using engine::MonoBehaviour;
using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// Two empty component types, so that a lookup by type has something to find and something to tell
// it apart from.
class HierarchyMarker : public MonoBehaviour {};
class Other : public MonoBehaviour {};

// Compares axis by axis, so a failure shows which coordinate is off. The tolerance is needed
// because a rotation such as Euler(0, 90, 0) goes through trigonometry in floats and leaves tiny
// remainders where the exact answer is 0.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class HierarchyTest : public testing::Test {
protected:
    // Without a parent the object stays a root. With one it is attached with its local pose kept,
    // so it takes on the parent's position, rotation and scale. New children go to the end, which
    // makes the order of Make calls the sibling order.
    Ref<GameObject> Make(const std::string& name, Ref<GameObject> parent = nullptr) {
        auto made = GameObject::Create(name);
        if (parent != nullptr)
            made->transform().SetParent(&parent->transform(), false);
        return made;
    }

    // A fresh one for each test, built before the test body and torn down after the body's own
    // Refs are gone.
    brenloch::test::EngineWorld world_;
};

TEST_F(HierarchyTest, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
    auto root = Make("Root");
    Make("A", root);
    Make("B", root);
    auto c = Make("C", root);
    Transform& parent = root->transform();
    ASSERT_EQ(parent.childCount(), 3);
    // Starting from A, B, C, moving C first gives C, A, B; index 1 then gives A, C, B; moving it
    // last brings back A, B, C.
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0).name(), "C");
    EXPECT_EQ(parent.GetChild(1).name(), "A");
    c->transform().SetSiblingIndex(1);
    EXPECT_EQ(c->transform().GetSiblingIndex(), 1);
    c->transform().SetAsLastSibling();
    EXPECT_EQ(parent.GetChild(2).name(), "C");
    // Three children make 0 to 2 the valid indices, so 3 is the first one out of range, and it
    // throws instead of giving null.
    EXPECT_THROW(parent.GetChild(3), std::out_of_range);
}

TEST_F(HierarchyTest, FindByPathIncludesInactiveChildren) {
    auto root = Make("Root");
    auto arm = Make("Arm", root);
    auto hand = Make("Hand", arm);
    hand->SetActive(false);
    // A path is resolved from the transform's children downwards, without naming the transform
    // itself, and an inactive Hand still counts.
    EXPECT_EQ(root->transform().Find("Arm/Hand"), &hand->transform());
    EXPECT_EQ(root->transform().Find("Arm/Foot"), nullptr);
    EXPECT_TRUE(GameObject::Find("Root/Arm") == arm.get());
    // The global search differs from Transform::Find: Hand exists but is inactive, so it is not
    // found. Arm is active, yet "/Arm" misses it because Arm is not a root.
    EXPECT_TRUE(GameObject::Find("Hand") == nullptr);
    EXPECT_TRUE(GameObject::Find("/Arm") == nullptr);
}

TEST_F(HierarchyTest, ParentCannotBeItsOwnDescendant) {
    auto root = Make("Root");
    auto child = Make("Child", root);
    // Accepting this would close a loop in which a walk up the parents never ends. The call is
    // refused with a logged error, not an exception, and the root keeps its place.
    root->transform().SetParent(&child->transform());
    EXPECT_TRUE(root->transform().IsRoot());
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "descendants"));
}

TEST_F(HierarchyTest, WorldValuesFollowTheParentChain) {
    auto root = Make("Root");
    root->transform().SetPosition({1, 0, 0});
    root->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    root->transform().SetLocalScale({2, 2, 2});
    auto child = Make("Child", root);
    child->transform().SetLocalPosition({0, 0, 1});
    // Turning 90 degrees about y takes forward (z) to right (x); the parent's scale doubles it.
    ExpectNear(child->transform().position(), {3, 0, 0});
    // A direction takes only the rotation, so it keeps length 1 although the parent's scale is 2.
    ExpectNear(child->transform().forward(), {1, 0, 0});
    // The way back undoes the steps in reverse: taking off the position (1, 0, 0) leaves (2, 0,
    // 0), turning back gives (0, 0, 2), and halving gives the local point (0, 0, 1).
    ExpectNear(root->transform().InverseTransformPoint({3, 0, 0}), {0, 0, 1});
    // TransformDirection applies rotation alone, while TransformVector below also applies scale
    // and so returns twice the length. Neither adds the position.
    ExpectNear(root->transform().TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(root->transform().TransformVector({0, 0, 1}), {2, 0, 0});
}

TEST_F(HierarchyTest, SetParentKeepsWorldPoseOrLocalPose) {
    auto root = Make("Root");
    root->transform().SetPosition({5, 0, 0});
    auto kept = Make("Kept");
    kept->transform().SetPosition({1, 2, 3});
    kept->transform().SetParent(&root->transform(), true);
    ExpectNear(kept->transform().position(), {1, 2, 3});
    // The world position stays and the local one is recomputed against the parent: 1 - 5 = -4 on
    // x.
    ExpectNear(kept->transform().localPosition(), {-4, 2, 3});

    auto local = Make("Local");
    local->transform().SetPosition({1, 2, 3});
    local->transform().SetParent(&root->transform(), false);
    // Here the local position (1, 2, 3) is kept instead, so the parent's 5 is added and the object
    // moves to x = 6.
    ExpectNear(local->transform().position(), {6, 2, 3});
}

TEST_F(HierarchyTest, WorldScaleMultipliesDownTheChainAndFollowsChanges) {
    auto root = Make("Root");
    root->transform().SetLocalScale({2, 1, 1});
    auto child = Make("Child", root);
    child->transform().SetLocalScale({1, 3, 1});
    auto grandchild = Make("Grandchild", child);
    grandchild->transform().SetLocalScale({1, 1, 0.5f});
    ExpectNear(grandchild->transform().lossyScale(), {2, 3, 0.5f});

    // The grandchild's world scale has already been read once, so a value remembered from that
    // read must not survive a change two levels up.
    root->transform().SetLocalScale({4, 1, 1});
    ExpectNear(grandchild->transform().lossyScale(), {4, 3, 0.5f});

    // Reparenting with the world pose kept keeps the world scale; without, the local scale.
    grandchild->transform().SetParent(nullptr, true);
    ExpectNear(grandchild->transform().lossyScale(), {4, 3, 0.5f});
    ExpectNear(grandchild->transform().localScale(), {4, 3, 0.5f});
    // The local scale is now (4, 3, 0.5), which already holds the old ancestors' factors. Under
    // the root it is multiplied by (4, 1, 1) once more, so x becomes 4 * 4 = 16.
    grandchild->transform().SetParent(&root->transform(), false);
    ExpectNear(grandchild->transform().lossyScale(), {16, 3, 0.5f});
}

TEST_F(HierarchyTest, TranslateRotateAndLookAt) {
    // The Ref returned by Make is gone after this statement. The reference stays usable because
    // the game object lives until it is destroyed, not until its last Ref goes.
    Transform& transform = Make("Mover")->transform();
    transform.Rotate({0, 90, 0});
    // Without a space argument the step is taken along the object's own axes: forward by 2 after a
    // 90 degree turn about y means +2 on world x. The next call names world space, so its z step
    // ignores the turn.
    transform.Translate({0, 0, 2});
    ExpectNear(transform.position(), {2, 0, 0});
    transform.Translate({0, 0, 1}, engine::Space::World);
    ExpectNear(transform.position(), {2, 0, 1});
    // From (2, 0, 1) the target lies 4 units along +z, which gives the unit forward (0, 0, 1).
    transform.LookAt(Vector3{2, 0, 5});
    ExpectNear(transform.forward(), {0, 0, 1});
    transform.SetPositionAndRotation({0, 0, 0}, Quaternion::Euler(90, 0, 0));
    // A positive turn about x tips forward downwards.
    ExpectNear(transform.forward(), {0, -1, 0});
    // The object sits exactly on the pivot, so its distance from it is zero and the turn must not
    // shift it.
    transform.RotateAround({0, 0, 0}, {0, 1, 0}, 180);
    ExpectNear(transform.position(), {0, 0, 0});
}

TEST_F(HierarchyTest, ComponentLookupsBySearchScopeAndActivity) {
    auto root = Make("Root");
    auto child = Make("Child", root);
    auto grandchild = Make("Grandchild", child);
    auto rootMarker = root->AddComponent<HierarchyMarker>();
    auto childMarker = child->AddComponent<HierarchyMarker>();
    auto deepMarker = grandchild->AddComponent<HierarchyMarker>();
    child->AddComponent<Other>();

    // The search begins at the object itself, before its children, so the root's own marker wins.
    EXPECT_TRUE(root->GetComponentInChildren<HierarchyMarker>() == rootMarker);
    EXPECT_EQ(root->GetComponentsInChildren<HierarchyMarker>().size(), 3u);
    EXPECT_TRUE(grandchild->GetComponentInParent<Other>() != nullptr);
    EXPECT_EQ(deepMarker->GetComponentsInParent<HierarchyMarker>().size(), 3u);
    // Plain GetComponent looks at one object only; the Other on the child does not count.
    EXPECT_TRUE(root->GetComponent<Other>() == nullptr);

    // Deactivating the middle object also makes the grandchild inactive in the hierarchy, so just
    // the root's marker is left for searches that skip inactive objects.
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<HierarchyMarker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<HierarchyMarker>(true).size(), 3u);
    // Going up from the grandchild, the first two objects are inactive and are passed over until
    // the root. With true the search stops at once on the grandchild's own marker.
    EXPECT_TRUE(grandchild->GetComponentInParent<HierarchyMarker>() == rootMarker);
    EXPECT_TRUE(grandchild->GetComponentInParent<HierarchyMarker>(true) == deepMarker);
    EXPECT_EQ(engine::Object::FindObjectsOfType<HierarchyMarker>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<HierarchyMarker>(true).size(), 3u);
    EXPECT_TRUE(engine::Object::FindObjectOfType<Other>() == nullptr);
    EXPECT_TRUE(childMarker != nullptr);
}

TEST_F(HierarchyTest, FindAndTagsSeeActiveObjectsOnly) {
    auto player = Make("Player");
    player->SetTag("Player");
    EXPECT_TRUE(player->CompareTag("Player"));
    EXPECT_TRUE(GameObject::FindWithTag("Player") == player);
    EXPECT_TRUE(GameObject::Find("Player") == player);
    player->SetActive(false);
    EXPECT_TRUE(GameObject::FindWithTag("Player") == nullptr);
    EXPECT_TRUE(GameObject::Find("Player") == nullptr);
}

// Keeps the order in which the search returns its results, which the tests below compare as well
// as the names.
std::vector<std::string> NamesTagged(const char* tag) {
    std::vector<std::string> names;
    for (const auto& found : GameObject::FindGameObjectsWithTag(tag))
        names.push_back(found->name());
    return names;
}

TEST_F(HierarchyTest, TagSearchListsTheActiveCarriersInCreationOrderWhateverTheOrderOfTagging) {
    auto a = Make("A");
    auto b = Make("B");
    auto c = Make("C");
    c->SetTag("Enemy");
    a->SetTag("Enemy");
    b->SetTag("Enemy");
    EXPECT_EQ(NamesTagged("Enemy"), (std::vector<std::string>{"A", "B", "C"}));

    // A carrier has one tag at a time, so b must leave the Enemy results as it joins Ally. When it
    // is tagged Enemy again it returns to its place between A and C, not to the end.
    b->SetTag("Ally");
    EXPECT_EQ(b->tag(), "Ally");
    EXPECT_EQ(NamesTagged("Enemy"), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(NamesTagged("Ally"), (std::vector<std::string>{"B"}));
    b->SetTag("Enemy");
    EXPECT_EQ(NamesTagged("Enemy"), (std::vector<std::string>{"A", "B", "C"}));

    engine::Object::DestroyImmediate(a);
    EXPECT_EQ(NamesTagged("Enemy"), (std::vector<std::string>{"B", "C"}));
    // A tag that nobody carries gives an empty result, not an error.
    EXPECT_TRUE(NamesTagged("NoSuchTag").empty());
}

TEST_F(HierarchyTest, TagSearchStaysRightAcrossManyDestroysAndNewCarriers) {
    std::vector<Ref<GameObject>> made;
    for (int i = 0; i < 10; ++i) {
        made.push_back(Make("N" + std::to_string(i)));
        made.back()->SetTag("Crowd");
    }
    // Seven of the ten carriers go at once, leaving N1, N4 and N7. Late, made afterwards, must
    // follow them and not turn up in a place that a destroyed one left.
    for (int i : {0, 2, 3, 5, 6, 8, 9})
        engine::Object::DestroyImmediate(made[static_cast<std::size_t>(i)]);
    Make("Late")->SetTag("Crowd");
    EXPECT_EQ(NamesTagged("Crowd"), (std::vector<std::string>{"N1", "N4", "N7", "Late"}));
    EXPECT_TRUE(GameObject::FindWithTag("Crowd") == made[1]);
}

TEST_F(HierarchyTest, MovingUnderAnInactiveParentDeactivatesInHierarchy) {
    auto hidden = Make("Hidden");
    hidden->SetActive(false);
    auto item = Make("Item");
    item->transform().SetParent(&hidden->transform());
    // activeSelf is the object's own flag and does not change with the parent. activeInHierarchy
    // also needs active ancestors, so it drops under Hidden and comes back when the item is a root
    // again.
    EXPECT_TRUE(item->activeSelf());
    EXPECT_FALSE(item->activeInHierarchy());
    item->transform().SetParent(nullptr);
    EXPECT_TRUE(item->activeInHierarchy());
}

// What walks the hierarchy (world values, activation, lookups, copies and destroys) does so without
// recursion, and world values follow every change of an ancestor.
TEST_F(HierarchyTest, AChainTenThousandDeepIsWalkedWithoutExhaustingTheStack) {
    // Counts the root too: Root plus Link1 to Link9999, which puts the tip 9,999 units along x.
    constexpr int kDepth = 10'000;
    auto root = Make("Root");
    Ref<GameObject> deepest = root;
    for (int i = 1; i < kDepth; ++i) {
        deepest = Make("Link" + std::to_string(i), deepest);
        deepest->transform().SetLocalPosition({1, 0, 0});
    }
    deepest->AddComponent<HierarchyMarker>();
    Transform& tip = deepest->transform();

    // Ten thousand float steps: the tolerance is that of their sum.
    constexpr float kTolerance = 0.05f;
    ExpectNear(tip.position(), {kDepth - 1, 0, 0}, kTolerance);
    root->transform().SetPosition({0, 5, 0});
    root->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    // The tip's position was read before the root moved, so it has to be worked out anew: turning
    // 90 degrees about y takes x to -z, giving (0, 0, -9999), and the root's position adds 5 on y.
    ExpectNear(tip.position(), {0, 5, -(kDepth - 1)}, kTolerance);
    ExpectNear(tip.forward(), {1, 0, 0});
    EXPECT_TRUE(tip.IsChildOf(root->transform()));
    EXPECT_FALSE(root->transform().IsChildOf(tip));
    // Refused as in the two-object case, but the ancestor check has to climb the whole chain. This
    // is the one error that the count at the end allows.
    root->transform().SetParent(&tip);
    EXPECT_TRUE(root->transform().IsRoot());

    root->SetActive(false);
    EXPECT_FALSE(deepest->activeInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(deepest->activeInHierarchy());
    EXPECT_TRUE(GameObject::Find("Link9999") == deepest.get());
    EXPECT_EQ(root->GetComponentInChildren<HierarchyMarker>(), deepest->GetComponent<HierarchyMarker>());
    engine::Object::DestroyImmediate(deepest->GetComponent<HierarchyMarker>().get());

    const Ref<GameObject> copy = engine::Object::Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    // Each object has one Transform, so this counts the copied objects. With a single child per
    // level the last one listed is the deepest, which must have kept its name.
    const auto copied = copy->GetComponentsInChildren<Transform>();
    ASSERT_EQ(copied.size(), static_cast<std::size_t>(kDepth));
    EXPECT_EQ(copied.back()->name(), "Link9999");
    engine::Object::DestroyImmediate(root.get());
    // Destroying the root reaches the far end of the chain at once, without a frame.
    EXPECT_EQ(deepest, nullptr);
    EXPECT_TRUE(world_.log().Count(engine::LogLevel::Error) == 1) << "only the refused reparenting";
}

}  // namespace
