/*
 * Checks how long engine objects live and what a Ref shows once its object has been destroyed. The
 * tests create a game object, often with a Bar on it, destroy it at once, at the end of the frame
 * or after a delay, and then compare the Refs with null or try to use them. Deferred destroys need
 * the fixture's world to be stepped, while DestroyImmediate takes effect before it returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/NullReferenceError.h"
#include "tests/support/EngineWorld.h"

using engine::GameObject;
using engine::MonoBehaviour;
using engine::NullReferenceError;
using engine::Object;
using engine::Ref;

namespace {

// Has no tie to the engine's classes, so a Ref to it can follow an object's life only through the
// component that implements it.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void Report(float progress) = 0;
};

class Bar : public MonoBehaviour, public ProgressSink {
public:
    void Report(float progress) override { last = progress; }
    float last = 0.0f;
};

class ObjectTest : public testing::Test {
protected:
    brenloch::test::EngineWorld world_;
};

TEST_F(ObjectTest, InstanceIdsAreUniqueAndNamesFollowTheGameObject) {
    auto first = GameObject::Create("First");
    auto second = GameObject::Create("Second");
    EXPECT_NE(first->GetInstanceID(), second->GetInstanceID());
    auto bar = first->AddComponent<Bar>();
    EXPECT_EQ(bar->name(), "First");
    // A component has no name of its own: naming it renames the game object.
    bar->SetName("Renamed");
    EXPECT_EQ(first->name(), "Renamed");
}

TEST_F(ObjectTest, RefIsNullOnlyAfterTheDeferredDestroyRan) {
    auto gameObject = GameObject::Create("Doomed");
    Ref<Bar> bar = gameObject->AddComponent<Bar>();
    Object::Destroy(gameObject);
    // Destroy has only been scheduled, so both Refs remain usable until the frame has run. Then
    // the component's Ref goes null together with that of its game object.
    EXPECT_TRUE(gameObject != nullptr);
    EXPECT_TRUE(bar != nullptr);
    world_.Step();
    EXPECT_TRUE(gameObject == nullptr);
    EXPECT_TRUE(bar == nullptr);
    EXPECT_FALSE(bar);
    EXPECT_EQ(bar.get(), nullptr);
}

TEST_F(ObjectTest, UsingADeadOrEmptyRefThrowsNullReferenceError) {
    Ref<GameObject> empty;
    // A Ref that was never set and one whose object is gone fail alike, with an exception instead
    // of undefined behaviour.
    EXPECT_THROW(empty->SetActive(false), NullReferenceError);
    auto gameObject = GameObject::Create("Gone");
    Object::DestroyImmediate(gameObject);
    EXPECT_THROW(gameObject->name(), NullReferenceError);
    EXPECT_THROW(*gameObject, NullReferenceError);
}

TEST_F(ObjectTest, DelayedDestroyWaitsForGameTime) {
    auto gameObject = GameObject::Create("Later");
    Object::Destroy(gameObject, 0.5f);
    world_.StepSeconds(0.4);
    EXPECT_TRUE(gameObject != nullptr);
    // Brings the game time to 0.6 seconds, past the delay of 0.5; at 0.4 the object still had to
    // be there.
    world_.StepSeconds(0.2);
    EXPECT_TRUE(gameObject == nullptr);
}

TEST_F(ObjectTest, DestroyingAComponentLeavesTheGameObject) {
    auto gameObject = GameObject::Create("Host");
    auto bar = gameObject->AddComponent<Bar>();
    Object::DestroyImmediate(bar);
    EXPECT_TRUE(bar == nullptr);
    EXPECT_TRUE(gameObject != nullptr);
    EXPECT_TRUE(gameObject->GetComponent<Bar>() == nullptr);
}

TEST_F(ObjectTest, TransformCannotBeDestroyedAlone) {
    auto gameObject = GameObject::Create("Host");
    // A game object cannot do without its transform, so the request is refused with a logged error
    // and the object outlives the frame.
    Object::Destroy(gameObject->transform());
    world_.Step();
    EXPECT_TRUE(gameObject != nullptr);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "Transform"));
}

TEST_F(ObjectTest, InterfaceRefsFollowTheLifeOfTheirComponent) {
    auto gameObject = GameObject::Create("Loader");
    gameObject->AddComponent<Bar>();
    // The lookup works by interface as well as by component class, and the cast further down leads
    // back to the same Bar.
    Ref<ProgressSink> sink = gameObject->GetComponent<ProgressSink>();
    ASSERT_TRUE(sink != nullptr);
    sink->Report(0.5f);
    EXPECT_FLOAT_EQ(gameObject->GetComponent<Bar>()->last, 0.5f);
    Ref<Bar> asBar = engine::RefCast<Bar>(sink);
    EXPECT_TRUE(asBar == sink);
    Object::DestroyImmediate(gameObject);
    EXPECT_TRUE(sink == nullptr);
    EXPECT_THROW(sink->Report(1.0f), NullReferenceError);
}

TEST_F(ObjectTest, RefsToEachOfManyComponentsFollowTheirOwnLife) {
    auto gameObject = GameObject::Create("Crowded");
    std::vector<Ref<Bar>> bars;
    for (int i = 0; i < 12; ++i)
        bars.push_back(gameObject->AddComponent<Bar>());
    // Removes components from the middle of the list, so the check below would catch a Ref that
    // had shifted to a neighbour.
    for (std::size_t doomed : {1u, 7u, 9u})
        Object::DestroyImmediate(bars[doomed]);
    for (std::size_t i = 0; i < bars.size(); ++i)
        EXPECT_EQ(bars[i] == nullptr, i == 1 || i == 7 || i == 9) << "component " << i;
    EXPECT_TRUE(gameObject != nullptr);
    Object::DestroyImmediate(gameObject);
    for (const auto& bar : bars)
        EXPECT_TRUE(bar == nullptr);
}

TEST_F(ObjectTest, DeadComponentStillReadsItsGameObjectSafely) {
    auto gameObject = GameObject::Create("Host");
    // The shared pointer keeps the C++ object in memory after its engine life has ended. That
    // allows the dead Bar to be examined directly, without a Ref that would throw.
    std::shared_ptr<Object> held = gameObject->AddComponent<Bar>()->shared_from_this();
    Object::DestroyImmediate(gameObject);
    world_.Step();
    auto& bar = dynamic_cast<Bar&>(*held);
    EXPECT_FALSE(bar.alive());
    // The name can still be read after the game object's destruction, whereas asking for the
    // transform throws.
    EXPECT_EQ(bar.name(), "Host");
    EXPECT_THROW(bar.transform(), NullReferenceError);
}

TEST_F(ObjectTest, DontDestroyOnLoadMarksRootsOnly) {
    auto root = GameObject::Create("Root");
    auto child = GameObject::Create("Child");
    child->transform().SetParent(&root->transform());
    // Only a root can be kept across scene loads, so the child's request just logs a warning.
    // Marking the root then moves the child along with it.
    Object::DontDestroyOnLoad(*child);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Warning, "root"));
    Object::DontDestroyOnLoad(*root);
    EXPECT_EQ(root->sceneHandle(), engine::World::kDontDestroyOnLoadScene);
    EXPECT_EQ(child->sceneHandle(), engine::World::kDontDestroyOnLoadScene);
}

TEST_F(ObjectTest, ObjectCountFollowsEngineLives) {
    const engine::World& world = engine::World::Current();
    // Compared as differences, so the test does not depend on what the world already holds.
    const std::size_t before = world.objectCount();
    auto gameObject = GameObject::Create("Counted");
    EXPECT_EQ(world.objectCount(), before + 2) << "the game object and its transform";
    auto bar = gameObject->AddComponent<Bar>();
    EXPECT_EQ(world.objectCount(), before + 3);
    Object::DestroyImmediate(bar);
    EXPECT_EQ(world.objectCount(), before + 2);
    Object::Destroy(gameObject);
    EXPECT_EQ(world.objectCount(), before + 2) << "a deferred destroy waits for the frame";
    world_.Step();
    EXPECT_EQ(world.objectCount(), before);
}

TEST_F(ObjectTest, ResetDestroysEveryObject) {
    auto gameObject = GameObject::Create("Old");
    // Takes effect at once, without a frame, and turns Refs still held by the test null.
    engine::Engine::Get().Reset();
    EXPECT_TRUE(gameObject == nullptr);
    EXPECT_TRUE(engine::World::Current().GameObjects().empty());
}

}  // namespace
