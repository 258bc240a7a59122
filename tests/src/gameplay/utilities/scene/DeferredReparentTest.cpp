/*
 * Checks a component that waits for a flag, looks up all components of a named type and puts its
 * listed children under them, one child each. Each test adds parents and children, sets the flag
 * and steps one frame, in which the whole move takes place. Lookup goes by name, so the types have
 * to be registered before that frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "src/gameplay/GameplayTypes.h"
#include "src/gameplay/utilities/scene/DeferredReparent.h"
#include "src/level/LevelTypes.h"
#include "src/level/health/Health.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;
using engine::Transform;

// Children waiting to go under the scene's healths.
class DeferredReparentTest : public testing::Test {
protected:
    // The members already exist when this body runs, so the component is created before the types
    // are registered; only the later lookup of "Health" needs them.
    DeferredReparentTest() {
        RegisterLevelTypes();
        RegisterGameplayTypes();
        reparent_->componentType = "Health";
    }

    Ref<Transform> AddChild(float x) {
        auto child = GameObject::Create("Child");
        child->transform().SetPosition({x, 0, 0});
        reparent_->children.push_back(&child->transform());
        return &child->transform();
    }
    // Creation order fixes the instance ids and so the pairing. The height of 5 makes a child's
    // world and local positions differ.
    static Ref<Transform> AddParent(float x) {
        auto parent = GameObject::Create("Parent");
        parent->transform().SetPosition({x, 5, 0});
        parent->AddComponent<Health>();
        return &parent->transform();
    }

    test::EngineWorld world_;
    Ref<DeferredReparent> reparent_ = GameObject::Create("Reparent")->AddComponent<DeferredReparent>();
};

TEST_F(DeferredReparentTest, WaitsForPendingThenPairsInInstanceIdOrderKeepingWorldPlacement) {
    const Ref<Transform> first = AddParent(1);
    const Ref<Transform> second = AddParent(2);
    const Ref<Transform> a = AddChild(10);
    const Ref<Transform> b = AddChild(20);
    world_.Step();
    EXPECT_EQ(a->parent(), nullptr) << "nothing moves before pending is set";
    reparent_->pending = true;
    world_.Step();
    EXPECT_FALSE(reparent_->pending);
    EXPECT_EQ(a->parent(), first.get());
    EXPECT_EQ(b->parent(), second.get());
    // Under a parent at (2, 5, 0) the child's local position has to become (18, -5, 0) for it to
    // stay at (20, 0, 0) in the world.
    test::ExpectNear(b->position(), {20, 0, 0}, 1e-5f);
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);
}

// One parent for two children: the first child still moves, the second stays at the root, and the
// shortage is logged.
TEST_F(DeferredReparentTest, FewerComponentsThanChildrenPairsUpToTheShorterListAndLogs) {
    const Ref<Transform> only = AddParent(1);
    const Ref<Transform> a = AddChild(10);
    const Ref<Transform> b = AddChild(20);
    reparent_->pending = true;
    world_.Step();
    EXPECT_EQ(a->parent(), only.get());
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "only 1 components"));
}

TEST_F(DeferredReparentTest, AnUnknownTypeNameLogsAndMovesNothing) {
    AddParent(1);
    const Ref<Transform> a = AddChild(10);
    reparent_->componentType = "NoSuchThing";
    reparent_->pending = true;
    world_.Step();
    EXPECT_EQ(a->parent(), nullptr);
    // The flag is cleared even on failure, so the same error does not come back every frame.
    EXPECT_FALSE(reparent_->pending);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "no component type named 'NoSuchThing'"));
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace brenloch
