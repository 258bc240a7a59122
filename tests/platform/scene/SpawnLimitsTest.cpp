#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/SpawnLimits.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/TypeRegistry.h"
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

namespace {

class SpawnLimitsTest : public SceneFixture {
protected:
    SpawnLimitsTest() {
        engine::RegisterType<SelfCopier>("SelfCopier");
        SelfCopier::made = 0;
    }
};

TEST_F(SpawnLimitsTest, APrefabThatCopiesItselfOnStartMakesAtMostTheBoundInAFrameAndSaysSoOnce) {
    engine::GameObject::Create("Seed")->AddComponent<SelfCopier>();

    world_.Step(2);

    EXPECT_LE(SelfCopier::made, SelfCopier::kCopies + SpawnLimits::kMaxPerFrame);
    EXPECT_GE(SelfCopier::made, SpawnLimits::kMaxPerFrame) << "the bound is reached, not undercut";
    ASSERT_EQ(world_.log().Count(LogLevel::Error), 1u);
    EXPECT_THAT(world_.log().entries().back().message,
                testing::HasSubstr("more than 10000 instances in one frame; the copy of 'Seed"));
}

}  // namespace
}  // namespace brenloch::test::scene_test
