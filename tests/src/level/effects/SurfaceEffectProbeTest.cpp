/*
 * Checks a probe that casts a ray down to the ground and places a copy of an effect where it hits,
 * turned to fit the surface. The fixture builds the ground, a reference that supplies the
 * direction, and a probe with one effect; tests trigger it and read the effect's pool. Copies stay
 * active until a test switches them off, so the pool size tells how many placements found no idle
 * copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/level/effects/SurfaceEffectProbe.h"
#include "src/level/effects/SurfaceRotation.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kTolerance = 1e-4f;

// Compares each component separately, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// A probe above a 20 m ground whose top is at y = 0, its reference facing +x, with one footprint effect.
class SurfaceEffectProbeTest : public ::testing::Test {
protected:
    // A box 1 m high centred at y = -0.5 has its top at 0. The yaw of 90 degrees turns +z to +x.
    // The reference and the prefab are created before the probe, because MakeProbe stores both in
    // it. The prefab sits at y = -50, so its own position cannot be mistaken for a placed copy.
    SurfaceEffectProbeTest() {
        auto ground = engine::GameObject::Create("Ground");
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
        facing = engine::GameObject::Create("Facing");
        facing->transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        footprint = engine::GameObject::Create("Footprint");
        footprint->transform().SetPosition({0.0f, -50.0f, 0.0f});
        probe = MakeProbe("Foot", {0.0f, 0.25f, 0.0f});
    }
    engine::Ref<SurfaceEffectProbe> MakeProbe(const std::string& name, const Vector3& position) {
        auto made = engine::GameObject::Create(name)->AddComponent<SurfaceEffectProbe>();
        made->transform().SetPosition(position);
        made->reference = &facing->transform();
        made->primaryEnabled = true;
        made->secondaryEnabled = true;
        SurfaceEffect effect;
        effect.sound = "step";
        effect.prefab = footprint;
        made->effects.push_back(effect);
        return made;
    }
    // Reads the first effect only, so a test that inserts another one in front has to index the
    // effects itself.
    const std::vector<engine::Ref<engine::GameObject>>& Pool() const { return probe->effects[0].pool; }

    test::EngineWorld world;
    engine::Ref<engine::GameObject> facing;
    engine::Ref<engine::GameObject> footprint;
    engine::Ref<SurfaceEffectProbe> probe;
};

// From 0.25 the ground is within the reach of 0.3, and the copy lands 0.01 above it. From 0.35 it
// is not. The first copy is still active, so a second hit would have had to add another and the
// size would be 2.
TEST_F(SurfaceEffectProbeTest, TheRayReachesThreeTenthsBelowTheProbe) {
    probe->TriggerPrimary();
    ASSERT_EQ(Pool().size(), 1u);
    ExpectNear(Pool()[0]->transform().position(), {0.0f, 0.01f, 0.0f});
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, SurfaceEffectProbe::kProbeLine));

    probe->transform().SetPosition({1.0f, 0.35f, 0.0f});
    probe->TriggerPrimary();
    EXPECT_EQ(Pool().size(), 1u) << "0.35 above the ground is out of reach";
}

struct FlagCase {
    std::string name;
    bool primaryEnabled;
    bool secondaryEnabled;
    bool primaryPlaces;
    bool secondaryPlaces;
};

class SurfaceEffectProbeFlagTest : public SurfaceEffectProbeTest,
                                   public ::testing::WithParamInterface<FlagCase> {};

// Both requests place from the same pool. The copy of the first is still shown when the second
// runs, so with both flags set the pool grows to 2.
TEST_P(SurfaceEffectProbeFlagTest, EachRequestRunsOnlyWhileItsFlagIsSet) {
    const FlagCase& c = GetParam();
    probe->primaryEnabled = c.primaryEnabled;
    probe->secondaryEnabled = c.secondaryEnabled;
    probe->TriggerPrimary();
    EXPECT_EQ(Pool().size(), c.primaryPlaces ? 1u : 0u);
    probe->TriggerSecondary();
    EXPECT_EQ(Pool().size(), (c.primaryPlaces ? 1u : 0u) + (c.secondaryPlaces ? 1u : 0u));
}

INSTANTIATE_TEST_SUITE_P(Flags, SurfaceEffectProbeFlagTest,
                         ::testing::Values(FlagCase{"Both", true, true, true, true},
                                           FlagCase{"PrimaryOnly", true, false, true, false},
                                           FlagCase{"SecondaryOnly", false, true, false, true},
                                           FlagCase{"Neither", false, false, false, false}),
                         [](const auto& info) { return info.param.name; });

// The effect's forward axis takes the surface normal and its down axis takes the direction of the
// reference, here +x.
TEST_F(SurfaceEffectProbeTest, OnFlatGroundTheEffectLiesFlatAndPointsWhereTheReferenceFaces) {
    probe->TriggerPrimary();
    const engine::Transform& placed = Pool()[0]->transform();
    ExpectNear(placed.rotation() * Vector3::forward(), Vector3::up());
    ExpectNear(placed.rotation() * Vector3::down(), Vector3::right());
}

// The facing is projected onto the slope: (1, 0, 0) minus its part along the normal, (0.5, -0.5,
// 0), leaves (0.5, 0.5, 0), which normalises to the expected uphill direction.
TEST(SurfaceRotationTest, OnASlopeTheEffectStandsAlongTheNormalAndPointsUpTheSlopeWhereTheReferenceFaces) {
    const Vector3 normal = Vector3(-1.0f, 1.0f, 0.0f).normalized();
    const Quaternion rotation = SurfaceAlignedRotation(Vector3::right(), normal);
    ExpectNear(rotation * Vector3::forward(), normal);
    ExpectNear(rotation * Vector3::down(), Vector3(1.0f, 1.0f, 0.0f).normalized());
}

TEST_F(SurfaceEffectProbeTest, IdleCopiesAreReusedInPoolOrderAndTheSoundPlaysWithoutAnAudioManager) {
    for (int i = 0; i < 3; ++i) {
        probe->TriggerPrimary();
    }
    ASSERT_EQ(Pool().size(), 3u) << "every copy is still shown";
    // A copy of the list keeps the original order, so the checks below do not depend on the pool
    // being left as it was.
    const std::vector<engine::Ref<engine::GameObject>> made = Pool();
    // Two idle copies are needed to see the order: the one at index 1 must be taken and the one at
    // index 2 left alone.
    made[1]->SetActive(false);
    made[2]->SetActive(false);
    probe->transform().SetPosition({2.0f, 0.2f, 0.0f});
    probe->TriggerPrimary();
    EXPECT_EQ(Pool().size(), 3u);
    EXPECT_TRUE(made[1]->activeInHierarchy()) << "the first idle copy comes back";
    EXPECT_FALSE(made[2]->activeInHierarchy());
    ExpectNear(made[1]->transform().position(), {2.0f, 0.01f, 0.0f});
}

TEST_F(SurfaceEffectProbeTest, ABadProbeOrEffectLogsAnErrorAndTheOthersOfTheFootstepStillPlace) {
    auto unreferenced = MakeProbe("Left foot", {1.0f, 0.2f, 0.0f});
    unreferenced->reference = nullptr;
    SurfaceEffect noPrefab;
    noPrefab.sound = "dust";
    // The broken effect goes first, so the good one is placed only if the loop carries on after
    // the error.
    probe->effects.insert(probe->effects.begin(), noPrefab);

    unreferenced->TriggerPrimary();
    probe->TriggerPrimary();

    EXPECT_TRUE(unreferenced->effects[0].pool.empty());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "'Left foot' has no reference"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "'dust' has no prefab"));
    EXPECT_EQ(probe->effects[1].pool.size(), 1u);
}

}  // namespace
}  // namespace brenloch
