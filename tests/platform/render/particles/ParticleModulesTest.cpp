/*
 * Loads particle systems from scene text, steps a world at 0.05 seconds a frame and compares the
 * particles with values worked out by hand. It covers emission counts, shapes, gravity, simulation
 * space, curves over a lifetime, playing, stopping and seeds. Most tests take the same path: Load
 * wraps JSON fields in a one-object scene, the world is stepped, and the count or the particle
 * list is read. Tests that loop over cases destroy their object at once, so that each case starts
 * without the one before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/render/particles/ParticleSystem.h"
#include "tests/support/EngineWorld.h"

using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;
using engine::Ref;
using engine::Vector3;

namespace {

constexpr double kSceneFrame = 0.05;
// Size of the pull along -y; the gravity test multiplies it by the system's modifier.
constexpr float kGravity = 9.81f;

// Systems placed by scene files, as an author writes them, on a clock of 20 frames a second.
class ParticleSceneTest : public testing::Test {
protected:
    // Puts the shared generator in a known state before each test, so that whatever draws from it
    // gets the same numbers on each run.
    void SetUp() override { engine::Random::InitState(7); }

    // One object "Sparks" at `transform` with a particle system of `fields` (JSON members).
    Ref<ParticleSystem> Load(const std::string& fields, const std::string& transform = "{}") {
        // `fields` comes without outer braces, which are added here, while `transform` is a whole
        // JSON object. A logged error fails the test and prints the fields, so a mistake in the
        // JSON is not taken for a fault in the simulation.
        const auto objects = engine::SceneFileReader::LoadText(
            R"({"objects": [{"id": 1, "name": "Sparks", "transform": )" + transform +
                R"(, "components": [{"type": "ParticleSystem", "fields": {)" + fields + "}}]}]}",
            "Sparks.scene.json");
        EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u) << fields;
        return objects.front()->GetComponent<ParticleSystem>();
    }

    brenloch::test::EngineWorld world{kSceneFrame};
};

// Particles that stand still and outlive the test, so only emission decides the count.
constexpr const char* kStill = R"("main": {"startLifetime": 100, "startSpeed": 0, )";

TEST_F(ParticleSceneTest, RateAndBurstsEmitTheirCountsOverTheCycle) {
    struct Row {
        const char* name;
        std::string fields;
        double seconds;
        int particles;
    };
    // kStill leaves the `main` object open. These add the duration and the loop flag, close it and
    // end in a comma, ready for the emission of each row.
    const std::string once = std::string(kStill) + R"("duration": 2, "loop": false}, )";
    const std::string looping = std::string(kStill) + R"("duration": 1, "loop": true}, )";
    // A rate of 20 gives 20 in one second and stops at 40 when the 2 seconds are over. Three
    // cycles of 4, at 0, 0.2 and 0.4 seconds, give 12. A burst of 5 at the start of a 1 second
    // loop fires at 0, 1 and 2 seconds within 2.5, giving 15. The particles outlive the run, so a
    // cap of 8 stays at 8.
    const Row rows[] = {
        {"RateOverOneSecond", once + R"("emission": {"rateOverTime": 20})", 1.0, 20},
        {"RateEndsWithTheDuration", once + R"("emission": {"rateOverTime": 20})", 3.0, 40},
        {"ABurstFiresAtItsTime",
         once + R"("emission": {"rateOverTime": 0, "bursts": [{"time": 0.5, "count": 7}]})", 0.45, 0},
        {"ABurstAfterItsTime",
         once + R"("emission": {"rateOverTime": 0, "bursts": [{"time": 0.5, "count": 7}]})", 0.6, 7},
        {"ABurstOfThreeCycles",
         once +
             R"("emission": {"rateOverTime": 0, "bursts": [{"count": 4, "cycleCount": 3, "repeatInterval": 0.2}]})",
         1.0, 12},
        {"ABurstBeyondTheDurationNeverFires",
         once + R"("emission": {"rateOverTime": 0, "bursts": [{"time": 2.5, "count": 7}]})", 4.0, 0},
        {"ALoopsBurstFiresEveryCycle",
         looping + R"("emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 5}]})", 2.5, 15},
        {"ALoopsRateGoesOn", looping + R"("emission": {"rateOverTime": 10})", 3.0, 30},
        {"MaxParticlesCapsTheCount",
         std::string(kStill) + R"("maxParticles": 8}, "emission": {"rateOverTime": 20})", 1.0, 8},
        {"ADisabledEmissionEmitsNothing", once + R"("emission": {"enabled": false, "rateOverTime": 20})", 1.0,
         0},
    };
    for (const Row& row : rows) {
        Ref<ParticleSystem> system = Load(row.fields);
        world.StepSeconds(row.seconds);
        EXPECT_EQ(system->particleCount(), row.particles) << row.name;
        // Clears the world for the next row, whose object is also called "Sparks".
        engine::Object::DestroyImmediate(&system->gameObject());
    }
}

TEST_F(ParticleSceneTest, AConeShootsForwardWithinItsAngle) {
    // Facing up: forward is +y.
    Ref<ParticleSystem> system = Load(
        R"("main": {"startSpeed": 2, "startLifetime": 10}, "emission": {"rateOverTime": 0, "bursts": [{"count": 50}]},
           "shape": {"shapeType": "Cone", "angle": 30, "radius": 0})",
        R"({"position": {"x": 0, "y": 1, "z": 0}, "rotation": {"x": -0.70710678, "y": 0, "z": 0, "w": 0.70710678}})");
    world.Step(21);
    ASSERT_EQ(system->particleCount(), 50);
    int wide = 0;
    for (const Particle& particle : system->particles()) {
        // Radius 0 starts each particle at the object's own position, so this offset is pure
        // travel and its length is speed 2 times age.
        const Vector3 travelled = particle.position - Vector3(0.0f, 1.0f, 0.0f);
        EXPECT_NEAR(travelled.magnitude(), 2.0f * particle.age, 1e-3f);
        const float offAxis = Vector3::Angle(travelled, Vector3::up());
        EXPECT_LE(offAxis, 30.01f);
        // Counts particles beyond half the cone's angle. A narrow beam would pass the limit above,
        // but not the count of more than 10 out of 50 below.
        wide += offAxis > 15.0f ? 1 : 0;
    }
    EXPECT_GT(wide, 10) << "the particles spread over the cone";
}

TEST_F(ParticleSceneTest, ASphereSendsParticlesOutFromItsVolume) {
    Ref<ParticleSystem> system = Load(
        R"("main": {"startSpeed": 1, "startLifetime": 10}, "emission": {"rateOverTime": 0, "bursts": [{"count": 60}]},
           "shape": {"shapeType": "Sphere", "radius": 0.5})");
    world.Step(21);
    ASSERT_EQ(system->particleCount(), 60);
    int above = 0;
    for (const Particle& particle : system->particles()) {
        const float distance = particle.position.magnitude();
        // A particle starts up to 0.5 from the centre and moves straight out at speed 1, so its
        // distance lies between age and age + 0.5. At age 1 that is 1.0 to 1.5.
        EXPECT_GE(distance, particle.age - 1e-3f);
        EXPECT_LE(distance, particle.age + 0.5f + 1e-3f);
        // Position and velocity point the same way when the direction of flight is the line from
        // the centre through the starting point.
        EXPECT_NEAR(Vector3::Angle(particle.position, particle.velocity), 0.0f, 0.1f);
        above += particle.position.y > 0.0f ? 1 : 0;
    }
    // About half of the 60 should lie above the centre. The bounds are wide enough for chance, yet
    // half a sphere facing up or down would break them.
    EXPECT_GT(above, 15);
    EXPECT_LT(above, 45);
}

TEST_F(ParticleSceneTest, ABoxPlacesParticlesInsideItAndSendsThemForward) {
    Ref<ParticleSystem> system = Load(
        R"("main": {"startSpeed": 1, "startLifetime": 10}, "emission": {"rateOverTime": 0, "bursts": [{"count": 40}]},
           "shape": {"shapeType": "Box", "scale": {"x": 4, "y": 2, "z": 0}})");
    world.Step(11);
    ASSERT_EQ(system->particleCount(), 40);
    float widest = 0.0f;
    for (const Particle& particle : system->particles()) {
        // The box is centred on the object, so a scale of 4 by 2 reaches 2 and 1 to either side.
        // Its depth of 0 starts the particles on z = 0, which makes z at speed 1 equal to the age.
        EXPECT_LE(std::abs(particle.position.x), 2.0f);
        EXPECT_LE(std::abs(particle.position.y), 1.0f);
        EXPECT_NEAR(particle.position.z, particle.age, 1e-3f);
        widest = std::max(widest, std::abs(particle.position.x));
    }
    EXPECT_GT(widest, 1.0f) << "spread over the box, not bunched at its centre";
}

TEST_F(ParticleSceneTest, GravityPullsParticlesByItsModifier) {
    Ref<ParticleSystem> system = Load(
        R"("main": {"startSpeed": 0, "startLifetime": 10, "gravityModifier": 0.5},
           "emission": {"rateOverTime": 0, "bursts": [{"count": 1}]}, "shape": {"enabled": false})");
    // The burst's particles have aged 20 frames after 21 steps, as the age check below confirms:
    // 20 x 0.05 = 1 second. Other tests here step 21 times for the same reason.
    world.Step(21);
    ASSERT_EQ(system->particleCount(), 1);
    const Particle& particle = system->particles().front();
    ASSERT_NEAR(particle.age, 1.0f, 1e-3f);
    EXPECT_NEAR(particle.velocity.y, -0.5f * kGravity, 0.01f);
    EXPECT_NEAR(particle.position.x, 0.0f, 1e-6f);
    // The exact fall is half of 4.905 x 1 squared, about 2.45, or a quarter of gravity. Moving in
    // frames of 0.05 seconds can add half a frame at the final speed, about 0.12, so the tolerance
    // is wider than for the velocity.
    EXPECT_NEAR(particle.position.y, -0.25f * kGravity, 0.15f);
}

// A system on a child of "Cart", which moves 5 m along x after the burst: in local space the particles
// go with it, in world space they stay. The child comes before or after its parent in the file.
TEST_F(ParticleSceneTest, LocalParticlesFollowTheirObjectAndWorldParticlesStay) {
    for (const char* space : {"Local", "World"}) {
        for (const bool childFirst : {false, true}) {
            const std::string cart = R"({"id": 1, "name": "Cart"})";
            const std::string sparks =
                R"({"id": 2, "name": "Sparks", "parent": 1, "components": [{"type": "ParticleSystem", "fields": {
                    "main": {"startSpeed": 0, "startLifetime": 10, "simulationSpace": ")" +
                std::string(space) +
                R"("}, "emission": {"rateOverTime": 0, "bursts": [{"count": 3}]}, "shape": {"enabled": false}}}]})";
            const auto objects = engine::SceneFileReader::LoadText(
                R"({"objects": [)" + (childFirst ? sparks + "," + cart : cart + "," + sparks) + "]}",
                "Cart.scene.json");
            ASSERT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
            // The parent leads the returned list even when the child stands first in the file; the
            // name check guards this before the child is looked up.
            GameObject* parent = objects.front();
            ASSERT_EQ(parent->name(), "Cart");
            Ref<ParticleSystem> system =
                parent->transform().GetChild(0).gameObject().GetComponent<ParticleSystem>();
            // Lets the burst go off while the cart is still at the origin. With no speed and no
            // shape, the particles then sit at x = 0.
            world.Step(2);
            ASSERT_EQ(system->particleCount(), 3);
            parent->transform().SetPosition({5.0f, 0.0f, 0.0f});
            // The move takes effect on the particles in the system's next update, so one more step
            // is needed before they are read.
            world.Step();
            // Positions are read in world space in both cases, so particles that ride along show
            // up at 5 and those left behind at 0.
            const float expected = std::string(space) == "Local" ? 5.0f : 0.0f;
            for (const Particle& particle : system->particles())
                EXPECT_NEAR(particle.position.x, expected, 1e-4f)
                    << space << (childFirst ? " child first" : "");
            engine::Object::DestroyImmediate(parent);
        }
    }
}

TEST_F(ParticleSceneTest, SizeAndColourFollowTheirCurvesOverEachLifetime) {
    Ref<ParticleSystem> system = Load(
        R"("main": {"startSpeed": 0, "startLifetime": 2, "startSize": 0.8, "startColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}},
           "emission": {"rateOverTime": 0, "bursts": [{"count": 1}]},
           "sizeOverLifetime": {"enabled": true, "size": {"keys": [{"time": 0, "value": 1, "outTangent": -1},
                                                                   {"time": 1, "value": 0, "inTangent": -1}]}},
           "colorOverLifetime": {"enabled": true, "color": {"colorKeys": [{"color": {"r": 1, "g": 1, "b": 1, "a": 1}, "time": 0},
                                                                          {"color": {"r": 0, "g": 0, "b": 1, "a": 1}, "time": 1}],
                                                            "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]}})");
    world.Step(21);
    ASSERT_EQ(system->particleCount(), 1);
    const Particle& particle = system->particles().front();
    ASSERT_NEAR(particle.age, 1.0f, 1e-3f) << "half its lifetime";
    // Both keys have slope -1, so the curve is a straight line from 1 to 0 and reads 0.5 at half
    // the lifetime. It multiplies the start size: 0.8 x 0.5 = 0.4.
    EXPECT_NEAR(particle.size, 0.4f, 1e-3f);
    // Halfway, the gradient is (0.5, 0.5, 1) with alpha 0.5. Multiplied by the start colour (1,
    // 0.5, 0, 1) that gives 0.5, 0.25, 0 and 0.5.
    EXPECT_NEAR(particle.color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(particle.color.g, 0.25f, 1e-3f);
    EXPECT_NEAR(particle.color.b, 0.0f, 1e-3f) << "the start colour's blue is 0";
    EXPECT_NEAR(particle.color.a, 0.5f, 1e-3f);
    // The particle is 1 second old, so 1.05 more takes it one frame past its lifetime of 2.
    world.StepSeconds(1.05);
    EXPECT_EQ(system->particleCount(), 0) << "dead at the end of its lifetime";
}

TEST_F(ParticleSceneTest, PlayOnAwakeOffWaitsForPlay) {
    Ref<ParticleSystem> system = Load(R"("main": {"playOnAwake": false}, "emission": {"rateOverTime": 20})");
    world.StepSeconds(1.0);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0);
    // Emission counts from here: the second spent waiting is not made up, so the next one gives 20
    // and not 40.
    system->Play();
    world.StepSeconds(1.0);
    EXPECT_EQ(system->particleCount(), 20);
}

TEST_F(ParticleSceneTest, StopEitherLetsTheParticlesLiveOrClearsThem) {
    struct Row {
        engine::ParticleSystemStopBehavior behavior;
        // Expected right after the stop and again half a second later.
        int particlesAtOnce;
    };
    for (const Row row : {Row{engine::ParticleSystemStopBehavior::StopEmitting, 10},
                          Row{engine::ParticleSystemStopBehavior::StopEmittingAndClear, 0}}) {
        Ref<ParticleSystem> system =
            Load(R"("main": {"startLifetime": 1.5}, "emission": {"rateOverTime": 20})");
        world.StepSeconds(0.5);
        ASSERT_EQ(system->particleCount(), 10);
        system->Stop(row.behavior);
        EXPECT_FALSE(system->isEmitting());
        EXPECT_EQ(system->particleCount(), row.particlesAtOnce);
        // Even the oldest particles are then about 1 second old, short of their 1.5, so a change
        // in the count could come just from new emission or an early death.
        world.StepSeconds(0.5);
        EXPECT_EQ(system->particleCount(), row.particlesAtOnce)
            << "no new particles, the old ones still live";
        // This brings the run to 2.2 seconds. The youngest particles were emitted by 0.5 and live
        // 1.5, so they are gone by about 2.0.
        world.StepSeconds(1.2);
        EXPECT_EQ(system->particleCount(), 0);
        engine::Object::DestroyImmediate(&system->gameObject());
    }
}

// Copies the positions out, so that they can be compared after the system itself is destroyed.
std::vector<Vector3> PositionsOf(const ParticleSystem& system) {
    std::vector<Vector3> positions;
    for (const Particle& particle : system.particles())
        positions.push_back(particle.position);
    return positions;
}

TEST_F(ParticleSceneTest, ASeedGivesTheSameParticlesAndLeavesTheGamesRandomDrawsAlone) {
    // Resets the shared generator, plays ten frames with the given seed and returns the positions
    // with the next shared draw. Had the system drawn from the shared generator, that draw would
    // differ from the one taken below without a system.
    const auto run = [this](int seed) {
        engine::Random::InitState(99);
        Ref<ParticleSystem> system = Load(R"("useAutoRandomSeed": false, "randomSeed": )" +
                                          std::to_string(seed) + R"(, "shape": {"shapeType": "Sphere"})");
        world.Step(10);
        const auto drawn = std::pair{PositionsOf(*system), engine::Random::value()};
        engine::Object::DestroyImmediate(&system->gameObject());
        return drawn;
    };
    engine::Random::InitState(99);
    const float gamesDraw = engine::Random::value();
    const auto [first, drawAfterFirst] = run(3);
    const auto [again, drawAfterAgain] = run(3);
    const auto [other, drawAfterOther] = run(4);
    // Two empty lists would compare equal, so this has to hold before the comparisons mean
    // anything.
    ASSERT_FALSE(first.empty());
    // Compared exactly and without tolerance: the same seed has to repeat each position bit for
    // bit.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_EQ(drawAfterFirst, gamesDraw) << "the system draws from its own state";
    EXPECT_EQ(drawAfterOther, gamesDraw);
}

TEST_F(ParticleSceneTest, AnUnknownShapeIsLoggedAndTheConeKept) {
    // Loaded directly because the fixture's Load treats a logged error as a failure, and here the
    // error is expected. The load itself goes through, and the component keeps its Cone.
    const auto objects = engine::SceneFileReader::LoadText(
        R"({"objects": [{"id": 1, "name": "Sparks", "components": [{"type": "ParticleSystem",
            "fields": {"shape": {"shapeType": "Donut"}}}]}]})",
        "Sparks.scene.json");
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Donut"));
    EXPECT_EQ(objects.front()->GetComponent<ParticleSystem>()->shape.shapeType,
              engine::ParticleSystemShapeType::Cone);
}

}  // namespace
