/*
 * Follows a drop from its spawner to the ground and back into the pool. The spawner copies a
 * switched-off template, places the copy ahead of its spawn point and activates it; the drop then
 * marks the ground below, falls, lands, arms its hit volume and switches itself off after a while.
 * An inactive drop is what the spawner reuses, so the two classes work together through the active
 * flag. Tests spawn by hand, except the interval test, and move time in quarter-second frames.
 */
#include <gtest/gtest.h>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/gameplay/health/TimedHitVolume.h"
#include "src/gameplay/pickups/FallingDrop.h"
#include "src/gameplay/pickups/PooledSpawner.h"
#include "src/player/body/GroundCheck.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

using engine::Vector3;

constexpr int kDropGroundLayer = 8;

// A 40 m ground on its own layer (top at y = 0) and a spawner 10 m above its middle, facing +z, whose
// prefab is a switched-off template: a drop with a gravity-free body, an idle impact volume, a hidden
// marker, a falling and a landed look, and feet that reach 1 m down.
class FallingDropTest : public ::testing::Test {
protected:
    FallingDropTest() {
        BrenlochRegisterTypes();  // copies of the drop are made by its components' scene names
        auto ground = engine::GameObject::Create("Ground");
        ground->SetLayer(kDropGroundLayer);
        // The box is 1 m high and centred at -0.5, which puts its top at y = 0, the height
        // expected of the markers.
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});

        auto drop = engine::GameObject::Create("DropTemplate");
        drop->SetActive(false);
        // Without gravity the velocity comes from the drop's own fall speed, so the falling test
        // can expect an exact value.
        drop->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        drop->AddComponent<TimedHitVolume>()->SetEnabled(false);
        auto made = drop->AddComponent<FallingDrop>();
        made->fallSpeed = 8.0f;
        // Layer masks hold one bit per layer: layer 8 gives 1 << 8 = 256. The feet below need the
        // same mask, or the drop would mark the ground but not land on it.
        made->groundLayerMask = 1 << kDropGroundLayer;
        made->groundMarker = &ChildOf(*drop, "Marker")->transform();
        made->groundMarker->gameObject().SetActive(false);
        made->fallingObject = ChildOf(*drop, "Falling");
        made->landedObject = ChildOf(*drop, "Landed");
        made->landedObject->SetActive(false);
        made->groundCheck = ChildOf(*drop, "Feet")->AddComponent<GroundCheck>();
        made->groundCheck->distance = 1.0f;
        made->groundCheck->radius = 0.3f;
        made->groundCheck->triggerHandling = engine::QueryTriggerInteraction::Ignore;
        made->groundCheck->layerMask = 1 << kDropGroundLayer;

        auto spawnPoint = engine::GameObject::Create("SpawnPoint");
        spawnPoint->transform().SetPosition({0.0f, 10.0f, 0.0f});
        spawner = engine::GameObject::Create("Spawner")->AddComponent<PooledSpawner>();
        // The prefab is the drop component, not its object. Every spawned copy takes over the
        // settings made above, including the parts that start switched off.
        spawner->prefab = made;
        spawner->spawnPoint = &spawnPoint->transform();
        spawner->interval = 1.0f;
        world.Step();
    }

    static engine::Ref<engine::GameObject> ChildOf(engine::GameObject& parent, const char* name) {
        auto child = engine::GameObject::Create(name);
        child->transform().SetParent(&parent.transform());
        return child;
    }

    // Returns the last drop in the pool. That is the new one when the pool has grown; after a
    // reuse it is the right one only while the pool holds a single drop.
    engine::Ref<FallingDrop> SpawnOne() {
        spawner->Spawn();
        return spawner->pool().back();
    }

    // Puts the drop just above the ground, within its feet's reach, and runs a frame.
    void LandDrop(FallingDrop& drop) {
        // A height of 0.8 is less than the feet's reach of 1 m, so the ground check hits. Keeping
        // x and z leaves the drop above the spot it has marked.
        drop.transform().SetPosition({drop.transform().position().x, 0.8f, drop.transform().position().z});
        world.Step();
    }

    test::EngineWorld world{0.25};
    engine::Ref<PooledSpawner> spawner;
};

TEST_F(FallingDropTest, DropsScatterAheadOfTheSpawnPointAndThePoolGrowsWhileAllAreInUse) {
    // No drop has landed yet, so none is free and each spawn must add one: the pool holds 1, 2,
    // then 3.
    for (int i = 1; i <= 3; ++i) {
        const engine::Ref<FallingDrop> drop = SpawnOne();
        ASSERT_EQ(spawner->pool().size(), static_cast<std::size_t>(i));
        ASSERT_NE(drop, nullptr);
        EXPECT_TRUE(drop->gameObject().activeInHierarchy());
        EXPECT_EQ(drop->transform().parent(), &spawner->container()->transform());
        const Vector3 at = drop->transform().position();
        EXPECT_FLOAT_EQ(at.y, 10.0f);
        // Scatter is random, so the tests check ranges: x around the spawn point's 0, and z around
        // the forward distance, as the spawn point is not turned. The height is not scattered.
        EXPECT_GE(at.x, -PooledSpawner::kScatter);
        EXPECT_LE(at.x, PooledSpawner::kScatter);
        EXPECT_GE(at.z, PooledSpawner::kForwardDistance - PooledSpawner::kScatter);
        EXPECT_LE(at.z, PooledSpawner::kForwardDistance + PooledSpawner::kScatter);
    }
    EXPECT_EQ(spawner->container()->name(), PooledSpawner::kContainerName);
}

TEST_F(FallingDropTest, ADropMarksTheGroundBelowItUnderTheContainer) {
    const engine::Ref<FallingDrop> drop = SpawnOne();
    engine::Transform& marker = drop->groundMarker->transform();
    EXPECT_TRUE(marker.gameObject().activeSelf());
    test::ExpectNear(marker.position(),
                     {drop->transform().position().x, 0.0f, drop->transform().position().z});
    // The marker leaves the drop for the container; as a child of the drop it would sink along
    // with it.
    EXPECT_EQ(marker.parent(), &spawner->container()->transform());
}

TEST_F(FallingDropTest, WithoutGroundBelowTheMarkerStaysAsItWas) {
    // The ground is 40 m wide around the origin and ends at x = 20, so at x = 100 there is nothing
    // below to mark.
    spawner->spawnPoint->SetPosition({100.0f, 10.0f, 0.0f});
    const engine::Ref<FallingDrop> drop = SpawnOne();
    EXPECT_FALSE(drop->groundMarker->gameObject().activeSelf());
    EXPECT_EQ(drop->groundMarker->transform().parent(), &drop->transform());
}

TEST_F(FallingDropTest, WhileFallingTheVelocityIsTheFallSpeedTimesTheFrameTime) {
    const engine::Ref<FallingDrop> drop = SpawnOne();
    world.Step();
    // A fall speed of 8 and a frame of 0.25 seconds give 8 * 0.25 = 2 downwards. Another frame
    // length would change this number.
    test::ExpectNear(drop->GetComponent<engine::Rigidbody>()->linearVelocity(), {0.0f, -8.0f * 0.25f, 0.0f});
    EXPECT_FALSE(drop->landed());
}

TEST_F(FallingDropTest, LandingArmsTheVolumeAndFreesTheDropWhichIsResetWhenSpawnedAgain) {
    const engine::Ref<FallingDrop> drop = SpawnOne();
    const engine::Ref<TimedHitVolume> volume = drop->GetComponent<TimedHitVolume>();
    // Stopped beforehand, so the isDone check after the landing can tell a volume armed again from
    // one merely enabled.
    volume->Stop();
    LandDrop(*drop);
    ASSERT_TRUE(drop->landed());
    EXPECT_FALSE(drop->fallingObject->activeSelf());
    EXPECT_TRUE(drop->landedObject->activeSelf());
    EXPECT_FALSE(drop->groundMarker->gameObject().activeSelf());
    EXPECT_TRUE(volume->enabled());
    EXPECT_FALSE(volume->isDone()) << "armed afresh before it is enabled";

    // After 4.5 seconds on the ground the drop is still there; 0.75 more make 5.25, just past its
    // five seconds.
    world.StepSeconds(4.5);
    EXPECT_TRUE(drop->gameObject().activeSelf()) << "it lies on the ground for five seconds";
    world.StepSeconds(0.75);
    EXPECT_FALSE(drop->gameObject().activeSelf());

    EXPECT_EQ(SpawnOne(), drop) << "the switched-off drop is used again";
    EXPECT_EQ(spawner->pool().size(), 1u);
    EXPECT_TRUE(drop->gameObject().activeSelf());
    EXPECT_FALSE(drop->landed());
    EXPECT_TRUE(drop->fallingObject->activeSelf());
    EXPECT_FALSE(drop->landedObject->activeSelf());
    // A reused drop must start harmless again: the volume that the landing enabled has to be off
    // before the next fall.
    EXPECT_FALSE(volume->enabled());
    EXPECT_TRUE(drop->groundMarker->gameObject().activeSelf()) << "each activation marks the ground again";
    test::ExpectNear(drop->groundMarker->transform().position(),
                     {drop->transform().position().x, 0.0f, drop->transform().position().z});
}

TEST_F(FallingDropTest, TheSpawnerDropsOnItsIntervalOnlyWhileSpawning) {
    world.StepSeconds(3.0);
    EXPECT_TRUE(spawner->pool().empty());
    spawner->spawning = true;
    world.StepSeconds(1.0);
    // One interval yields one drop. The three idle seconds before must not be made up for with a
    // burst once spawning is switched on.
    EXPECT_EQ(spawner->pool().size(), 1u);
    world.StepSeconds(1.0);
    EXPECT_EQ(spawner->pool().size(), 2u);
}

TEST_F(FallingDropTest, ASpawnerWithoutAPrefabLogsAndDropsNothing) {
    spawner->prefab = nullptr;
    spawner->Spawn();
    EXPECT_TRUE(spawner->pool().empty());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "needs a drop prefab"));
}

}  // namespace
}  // namespace brenloch
