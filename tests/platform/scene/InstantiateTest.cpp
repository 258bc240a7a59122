/*
 * Exercises Object::Instantiate on live objects, on a component and on a prefab loaded from
 * content. The fixture builds a small tree whose references point both inside and outside it, and
 * the tests compare a copy's references, messages and position with what the originals hold.
 * Messages are read from the static Journal::entries, which outlives a single object, so the
 * fixture empties it as its last step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/scene/Prefab.h"
#include "tests/platform/scene/SceneFixture.h"

using engine::GameObject;
using engine::Object;
using engine::Ref;
using nlohmann::json;

namespace brenloch::test::scene_test {
namespace {

class InstantiateTest : public SceneFixture {
protected:
    // Root (Everything, Journal) with a Child (Journal), and an Outside object they refer to.
    InstantiateTest() {
        outside_ = GameObject::Create("Outside");
        root_ = GameObject::Create("Root");
        auto child = GameObject::Create("Child");
        child->transform().SetParent(&root_->transform());
        child->transform().SetLocalPosition({0, 2, 0});
        auto childJournal = child->AddComponent<Journal>();
        everything_ = root_->AddComponent<Everything>();
        auto rootJournal = root_->AddComponent<Journal>();
        // Root's journal refers to a component further down the same tree, so a clone has to build
        // the child before it can wire this reference.
        rootJournal->partner = childJournal;
        everything_->target = child;
        everything_->journal = childJournal;
        // One entry lies inside the cloned tree and one outside, so a single list shows both
        // treatments: root_ must become the clone while outside_ stays as it is.
        everything_->targets = {root_, outside_};
        everything_->count = 3;
        everything_->onUsed.AddPersistentListener(Ref<Object>(childJournal.get()), "Ping");
        // This has to come last: what the originals wrote while being built would otherwise stand
        // before the clone's entries and break the exact list in the Awake test.
        Journal::entries.clear();
    }

    Ref<GameObject> outside_;
    Ref<GameObject> root_;
    Ref<Everything> everything_;
};

TEST_F(InstantiateTest, ReferencesInsideTheCloneNameTheCopiesAndOthersStay) {
    auto clone = Object::Instantiate(*root_);

    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Root(Clone)");
    auto cloneChild = clone->transform().Find("Child");
    ASSERT_NE(cloneChild, nullptr);
    auto copy = clone->GetComponent<Everything>();
    EXPECT_EQ(copy->count, 3);
    // Addresses are compared because names can't tell the two apart: the original child and its
    // copy are both called "Child".
    EXPECT_EQ(copy->target.get(), &cloneChild->gameObject());
    EXPECT_EQ(copy->journal.get(), cloneChild->gameObject().GetComponent<Journal>().get());
    EXPECT_THAT(copy->targets, testing::ElementsAre(clone, outside_));
    EXPECT_EQ(clone->GetComponent<Journal>()->partner, cloneChild->gameObject().GetComponent<Journal>());
    ASSERT_EQ(copy->onUsed.persistentListeners().size(), 1u);
    EXPECT_EQ(copy->onUsed.persistentListeners()[0].target.get(),
              cloneChild->gameObject().GetComponent<Journal>().get());
    EXPECT_EQ(cloneChild->localPosition(), engine::Vector3(0, 2, 0));
    EXPECT_EQ(everything_->target->name(), "Child") << "the original is untouched";
    EXPECT_EQ(everything_->target.get(), &root_->transform().GetChild(0).gameObject());
}

TEST_F(InstantiateTest, TheCloneAwakesOnceItIsWired) {
    Object::Instantiate(*root_);

    // "partner=Child" can be written only if the reference was set before Awake ran. The root gets
    // Awake and OnEnable before the child gets either, and no Start appears because no frame is
    // stepped.
    EXPECT_THAT(Journal::entries,
                testing::ElementsAre("Root(Clone).Awake partner=Child", "Root(Clone).OnEnable", "Child.Awake",
                                     "Child.OnEnable"));
}

TEST_F(InstantiateTest, CloningAComponentReturnsTheCopysComponentAndAParentKeepsLocalValues) {
    auto parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    root_->transform().SetLocalPosition({1, 0, 0});

    // A component is passed, yet the whole object is copied, and the result is the matching
    // component on the copy.
    auto copy = Object::Instantiate(*everything_, &parent->transform());

    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, everything_);
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    // Parent at x=10 plus the kept local x=1 gives 11. Had the world position been kept instead,
    // the copy would stand at 1.
    EXPECT_EQ(copy->transform().position(), engine::Vector3(11, 0, 0));
}

TEST_F(InstantiateTest, PrefabsFromTheContentFolderInstantiateAtAPose) {
    WriteContent("prefabs/Lamp.prefab.json",
                 json{{"objects",
                       {{{"id", 1},
                         {"name", "Lamp"},
                         {"components", {{{"type", "Journal"}, {"fields", {{"total", 2}}}}}}},
                        {{"id", 2}, {"name", "Bulb"}, {"parent", 1}}}}}
                     .dump());
    auto prefab =
        engine::AssetRegistry::Load<engine::Prefab>(engine::AssetAddress::Path("prefabs/Lamp.prefab.json"));

    auto first = Object::Instantiate(*prefab, engine::Vector3(0, 0, 5), engine::Quaternion::identity());
    auto second = Object::Instantiate(*prefab);

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Lamp(Clone)");
    EXPECT_EQ(first->transform().position(), engine::Vector3(0, 0, 5));
    EXPECT_EQ(first->GetComponent<Journal>()->total, 2);
    EXPECT_EQ(first->transform().childCount(), 1);
    EXPECT_NE(second, first);
    // The fixture's Outside, Root and Child make three, and two copies of Lamp with its Bulb make
    // four more. The loaded prefab itself adds nothing to the seven.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 7u);
}

}  // namespace
}  // namespace brenloch::test::scene_test
