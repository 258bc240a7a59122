/*
 * Tests that creation stops at two bounds, one for a single frame and one for all live objects,
 * and that the world keeps running and logs one error. SelfCopier multiplies by 101 per frame to
 * hit the first; PrefabSpawner adds one instance per frame to a world filled almost to the second.
 * Both count successes in static members, relying on Instantiate returning null for a refused
 * copy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/SpawnLimits.h"
#include "platform/core/object/World.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/core/scene/Prefab.h"
#include "tests/platform/scene/SceneFixture.h"

using engine::LogLevel;
using engine::SpawnLimits;

namespace brenloch::test::scene_test {

// Copies its game object 101 times as it starts, and each copy does the same: the second frame would
// make 10,201.
class SelfCopier : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(SelfCopier);
    static constexpr int kCopies = 101;
    static inline int made = 0;

    void Start() override {
        for (int i = 0; i < kCopies; ++i)
            made += engine::Object::Instantiate(gameObject()) != nullptr ? 1 : 0;
    }
};

void SelfCopier::Reflect(engine::TypeBuilder<SelfCopier>&) {}
ENGINE_REFLECTION(SelfCopier);

// Makes an instance of its prefab every frame, and counts the frames and the instances made.
class PrefabSpawner : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PrefabSpawner);
    static inline const engine::Prefab* prefab = nullptr;
    static inline int frames = 0;
    static inline int made = 0;

    void Update() override {
        ++frames;
        made += engine::Object::Instantiate(*prefab) != nullptr ? 1 : 0;
    }
};

void PrefabSpawner::Reflect(engine::TypeBuilder<PrefabSpawner>&) {}
ENGINE_REFLECTION(PrefabSpawner);

namespace {

class SpawnLimitsTest : public SceneFixture {
protected:
    SpawnLimitsTest() {
        engine::RegisterType<SelfCopier>("SelfCopier");
        engine::RegisterType<PrefabSpawner>("PrefabSpawner");
        // The counters are static and would otherwise carry over from the test before.
        SelfCopier::made = 0;
        PrefabSpawner::frames = PrefabSpawner::made = 0;
    }
};

// The cheapest object the world counts among its live objects.
class Filler : public engine::Object {};

TEST_F(SpawnLimitsTest, APrefabThatCopiesItselfOnStartMakesAtMostTheBoundInAFrameAndSaysSoOnce) {
    engine::GameObject::Create("Seed")->AddComponent<SelfCopier>();

    // The first frame makes 101 copies. In the second the bound of 10000 stops the last 201
    // attempts, for a total of at most 10101, and those refusals share one error.
    world_.Step(2);

    EXPECT_LE(SelfCopier::made, SelfCopier::kCopies + SpawnLimits::kMaxPerFrame);
    EXPECT_GE(SelfCopier::made, SpawnLimits::kMaxPerFrame) << "the bound is reached, not undercut";
    ASSERT_EQ(world_.log().Count(LogLevel::Error), 1u);
    EXPECT_THAT(world_.log().entries().back().message,
                testing::HasSubstr("more than 10000 instances in one frame; the copy of 'Seed"));
}

TEST_F(SpawnLimitsTest, APrefabInstancePastTheLiveObjectBoundIsNotMadeAndTheFramesGoOn) {
    const engine::Prefab lamp(nlohmann::json::parse(R"({"objects":[{"name":"Lamp"}]})"), "Lamp.prefab.json");
    // Must be set before the first Step, because Update dereferences it, and lamp has to live
    // until the last one.
    PrefabSpawner::prefab = &lamp;
    engine::GameObject::Create("Spawner")->AddComponent<PrefabSpawner>();
    engine::World& world = engine::World::Current();
    // One instance short of the bound.
    for (std::size_t live = world.liveCount(); live + 1 < SpawnLimits::kMaxLiveObjects; ++live)
        world.Adopt(std::make_shared<Filler>());

    // The fill ends at 999999 live objects. The first frame's lamp, a single object, makes it
    // 1000000, and the next two frames are refused, so frames is 3 and made is 1.
    world_.Step(3);

    EXPECT_EQ(PrefabSpawner::frames, 3);
    EXPECT_EQ(PrefabSpawner::made, 1) << "the bound is reached, not undercut";
    EXPECT_EQ(world.liveCount(), SpawnLimits::kMaxLiveObjects);
    ASSERT_EQ(world_.log().Count(LogLevel::Error), 1u);
    EXPECT_THAT(world_.log().entries().back().message,
                testing::HasSubstr("the world holds 1000000 game objects and assets; the copy of 'Lamp'"));
}

}  // namespace
}  // namespace brenloch::test::scene_test
