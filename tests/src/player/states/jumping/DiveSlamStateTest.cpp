/*
 * Tests a dive started with C in the air, from its trail through the slam to the delayed end.
 * DiveSlamStateTest supplies the impact area, the particles and the decal prefab, and counts decal
 * copies by name. SlamCauseTest varies height, speed and time limit to separate landing, time-out
 * and stall, while DecalTest places a decal without diving at all. Most cases first lift the
 * player and step the world, so that the player counts as airborne before C is tapped.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/physics/messages/Collision.h"
#include "platform/render/particles/ParticleSystem.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/joystick/HoldButton.h"
#include "src/player/states/jumping/DiveSlamState.h"
#include "tests/src/player/states/AbilityFixture.h"

namespace brenloch {
namespace {

using engine::Key;

// Returns a particle system that stays silent until told to play. The object is inactive while the
// component is added; on an active object the system could wake and start before playOnAwake is
// cleared.
engine::Ref<engine::ParticleSystem> Particles(const char* name) {
    auto object = engine::GameObject::Create(name);
    object->SetActive(false);
    auto particles = object->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    object->SetActive(true);
    return particles;
}

class DiveSlamStateTest : public test::AbilityFixture {
protected:
    DiveSlamStateTest() {
        dive = AddState<DiveSlamState>(5);
        auto area = engine::GameObject::Create("Impact");
        area->transform().SetParent(&player->transform(), false);
        area->transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
        dive->impactArea = area->AddComponent<engine::SphereCollider>();
        dive->impactArea->SetIsTrigger(true);
        // The area starts at the rest radius, 0.3 m up and switched off, so the slam test can see
        // size, place and activity all change.
        dive->impactArea->SetRadius(DiveSlamState::kRestRadius);
        area->SetActive(false);
        dive->decalPrefab = engine::GameObject::Create("Decal");
        dive->decalPrefab->SetLayer(2);
        dive->impactParticles = Particles("Impact particles");
        dive->trailParticles = Particles("Trail particles");
        dive->diveSpeed = 10.0f;
    }

    // A failed ASSERT returns from this helper alone; the calling test goes on with its next line.
    void StartDive() {
        Tap(Key::C);
        ASSERT_EQ(Current(), dive);
    }
    // Counts the decal copies in the scene. The "(Clone)" suffix keeps the prefab, itself an
    // object named Decal, out of the count.
    static std::size_t Decals() {
        std::size_t count = 0;
        for (const auto& object : engine::Object::FindObjectsOfType<engine::Transform>())
            count += object->gameObject().name() == "Decal(Clone)" ? 1 : 0;
        return count;
    }
    // Gives the first copy found, or null when there is none, so it identifies a decal as long as
    // at most one exists.
    static engine::Ref<engine::GameObject> Decal() {
        for (const auto& object : engine::Object::FindObjectsOfType<engine::Transform>()) {
            if (object->gameObject().name() == "Decal(Clone)")
                return engine::Ref<engine::GameObject>(&object->gameObject());
        }
        return nullptr;
    }

    engine::Ref<test::Prioritised<DiveSlamState>> dive;
};

struct SlamCase {
    const char* cause;
    float height;
    bool heldInPlace;
    float diveSpeed;
    float maxDiveTime;
    double seconds;
    bool slammed;
};

class SlamCauseTest : public DiveSlamStateTest, public testing::WithParamInterface<SlamCase> {};

TEST_P(SlamCauseTest, SlamsOnlyForItsCauses) {
    const SlamCase& slam = GetParam();
    dive->diveSpeed = slam.diveSpeed;
    dive->maxDiveTime = slam.maxDiveTime;
    WakeAndSettle();
    // Lift's second argument lets the body fall, hence the negation: a body held in place makes no
    // headway, which is what the stall case needs.
    Lift(slam.height, !slam.heldInPlace);
    world.Step();
    StartDive();
    world.StepSeconds(slam.seconds);
    EXPECT_EQ(dive->slammed(), slam.slammed) << slam.cause;
}

// Landing: 3 m at 10 m/s takes about 0.3 s, inside the 0.4 s allowed. From 500 m the ground stays
// out of reach, so with a limit of 0.5 s the slam is due at 0.6 s but not at 0.4 s. The stall case
// hangs at 50 m and slams within 0.1 s. Free fall covers some 10 m in 1 s, below the 4 s limit and
// without a stall, so nothing may slam.
INSTANTIATE_TEST_SUITE_P(Causes, SlamCauseTest,
                         testing::Values(SlamCase{"landing", 3.0f, false, 10.0f, 4.0f, 0.4, true},
                                         SlamCase{"time-out", 500.0f, false, 10.0f, 0.5f, 0.6, true},
                                         SlamCase{"no time-out yet", 500.0f, false, 10.0f, 0.5f, 0.4, false},
                                         SlamCase{"stall", 50.0f, true, 10.0f, 4.0f, 0.1, true},
                                         SlamCase{"free fall", 500.0f, false, 10.0f, 4.0f, 1.0, false},
                                         SlamCase{"a dive slower than the stall step", 500.0f, false, 0.2f,
                                                  4.0f, 0.1, true}),
                         [](const testing::TestParamInfo<SlamCase>& info) {
                             // Test names may hold letters, digits and underscores and must be
                             // unique, so "time-out" becomes "time_out". The cast matters because
                             // isalnum is undefined for negative char values.
                             std::string name = info.param.cause;
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Under 0.01 m a step even with gravity's share: the stall test counts the dive as stuck.
TEST_F(DiveSlamStateTest, ASlowDiveSlamsAtItsThirdPhysicsStep) {
    // At 0.02 s a step, 0.2 m/s alone moves the player 0.004 m, well under the 0.01 m that counts
    // as headway.
    dive->diveSpeed = 0.2f;
    WakeAndSettle();
    Lift(500.0f, true);
    world.Step();
    Tap(Key::C);
    ASSERT_EQ(Current(), dive);
    int steps = 0;
    // The cap of ten ends the loop when no slam comes; the count then fails the check below
    // instead of hanging the run.
    while (!dive->slammed() && steps < 10) {
        world.Step();
        ++steps;
    }
    EXPECT_EQ(steps, 3);
}

TEST_F(DiveSlamStateTest, TheSlamStopsThePlayerGrowsTheAreaAndEndsLater) {
    WakeAndSettle();
    Lift(3.0f, true);
    world.Step();
    StartDive();
    EXPECT_TRUE(dive->trailParticles->isPlaying());
    EXPECT_TRUE(dive->impactArea->gameObject().activeSelf());
    world.StepSeconds(0.4);
    ASSERT_TRUE(dive->slammed());
    EXPECT_FLOAT_EQ(dive->impactArea->radius(), DiveSlamState::kSlamRadius);
    EXPECT_EQ(dive->impactArea->transform().localPosition(), engine::Vector3());
    EXPECT_TRUE(dive->impactParticles->isPlaying());
    EXPECT_FALSE(dive->trailParticles->isPlaying());
    EXPECT_EQ(Decals(), 1u);
    world.StepSeconds(0.8);
    EXPECT_NE(Current(), dive);
    EXPECT_FLOAT_EQ(dive->impactArea->radius(), DiveSlamState::kRestRadius);
    EXPECT_FALSE(dive->impactArea->gameObject().activeSelf());
    // With the 0.8 s before it, this makes 2.3 s since the decal was counted, past its 2 s life.
    world.StepSeconds(1.5);
    EXPECT_EQ(Decals(), 0u) << "a decal lives 2 s";
}

TEST_F(DiveSlamStateTest, AnEarlyExitCancelsTheDelayedEndAndResetsTheRadius) {
    WakeAndSettle();
    // Held in place, the dive slams by stalling, so there is no need to wait for a landing.
    Lift(50.0f);
    world.Step();
    StartDive();
    world.StepSeconds(0.1);
    ASSERT_TRUE(dive->slammed());
    world.StepSeconds(0.3);
    auto bouncer = engine::GameObject::Create("Pad");
    bouncer->SetTag(dive->bounceTag);
    // The collision is handed over directly instead of being simulated. Just its object is filled
    // in, and the bounce tag on that object is what ends the dive.
    dive->OnCollisionEnter({nullptr, bouncer, nullptr, {}});
    EXPECT_NE(Current(), dive);
    EXPECT_FLOAT_EQ(dive->impactArea->radius(), DiveSlamState::kRestRadius);
    EXPECT_FALSE(dive->slammed());

    Tap(Key::C);
    ASSERT_EQ(Current(), dive);
    // By now at least 0.3 + 0.5 = 0.8 s have passed since the first slam, but 0.5 s since the
    // second dive began. An end left over from the first would cut the second short.
    world.StepSeconds(0.5);
    EXPECT_EQ(Current(), dive) << "the first slam's end was cancelled";
}

TEST_F(DiveSlamStateTest, TheHubIndicatorShowsWhileADiveIsPossible) {
    auto hub = engine::GameObject::Create("Hub");
    // The hub stays inactive until button5 is set, so its components wake with the reference in
    // place. The hub also has to exist before WakeAndSettle, as the dive takes its indicator from
    // there.
    hub->SetActive(false);
    auto references = hub->AddComponent<SceneReferences>();
    auto indicator = engine::GameObject::Create("DiveButton");
    references->button5 = indicator->AddComponent<HoldButton>();
    hub->SetActive(true);
    WakeAndSettle();
    EXPECT_EQ(dive->indicator(), indicator);
    EXPECT_FALSE(indicator->activeSelf()) << "on the ground";
    Lift(20.0f);
    world.Step();
    EXPECT_TRUE(indicator->activeSelf());
}

struct DecalCase {
    const char* surface;
    float tilt;
    bool ground;
};

class DecalTest : public DiveSlamStateTest, public testing::WithParamInterface<DecalCase> {};

TEST_P(DecalTest, FacesAlongTheSurfaceNormal) {
    const DecalCase& decal = GetParam();
    WakeAndSettle();
    Lift(40.0f);
    if (decal.ground) {
        auto slab = engine::GameObject::Create("Slab");
        // The slab is centred at y = 39 and 0.2 m thick, so its top lies at 39.1 when flat, just
        // below the lifted player.
        slab->transform().SetPosition({0.0f, 39.0f, 0.0f});
        slab->transform().SetRotation(engine::Quaternion::Euler(decal.tilt, 0.0f, 0.0f));
        slab->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 0.2f, 4.0f});
    }
    world.Step();
    // Called directly, so that the surface below decides the outcome and no dive or slam takes
    // part.
    dive->SpawnDecal();
    if (!decal.ground) {
        EXPECT_EQ(Decals(), 0u);
        return;
    }
    const auto placed = Decal();
    ASSERT_NE(placed, nullptr);
    // Turning up by the slab's own rotation gives the normal of its top face: (0, 1, 0) when flat,
    // about (0, 0.91, 0.42) at 25 degrees. A dot product within 0.001 of 1 allows an error of
    // about 2.6 degrees.
    const engine::Vector3 normal = engine::Quaternion::Euler(decal.tilt, 0.0f, 0.0f) * engine::Vector3::up();
    const engine::Vector3 facing = placed->transform().forward();
    EXPECT_NEAR(engine::Vector3::Dot(facing, normal), 1.0f, 1e-3f) << decal.surface;
}

INSTANTIATE_TEST_SUITE_P(Surfaces, DecalTest,
                         testing::Values(DecalCase{"flat", 0.0f, true}, DecalCase{"slope", 25.0f, true},
                                         DecalCase{"nothing", 0.0f, false}));

}  // namespace
}  // namespace brenloch
