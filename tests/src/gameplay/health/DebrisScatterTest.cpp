/*
 * Breaks crates into pieces and checks which renderers and colliders switch, how the pieces are
 * launched, how they bounce and settle, and when the broken object goes. Tests on the fixture
 * share one crate with a single piece, stepped once so that its component has started before a
 * test changes a field. The table tests build a new world and crate per case, so one break cannot
 * affect the next. Flight is read from the piece states after Shatter, and the world is stepped
 * only where time matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "src/gameplay/health/DebrisScatter.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch::test {
namespace {

// Chosen so that one strike of 3 leaves the crate alive (5 - 3 = 2) and a second one breaks it.
constexpr int kDebrisMaximum = 5;

// A crate of health 5 above flat ground whose top is at y = 0, with one 1 m piece whose pivot sits at
// its centre, so a piece at rest has its pivot 0.5 above the ground.
class DebrisScatterTest : public testing::Test {
protected:
    DebrisScatterTest() {
        // A fixed seed makes the random launch values the same on each run.
        engine::Random::InitState(26);
        auto ground = engine::GameObject::Create("Ground");
        // The box is 1 high and centred at -0.5, so its top lies at -0.5 + 0.5 = 0.
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});

        crate->transform().SetPosition({0.0f, 0.5f, 0.0f});
        crateCollider = crate->AddComponent<engine::BoxCollider>();
        auto intact = engine::GameObject::Create("Intact");
        intact->transform().SetParent(&crate->transform(), false);
        auto pieceObject = engine::GameObject::Create("Piece");
        pieceObject->transform().SetParent(&crate->transform(), false);
        // Set after the parenting, so the piece hangs at 3 in the world and has 2.5 to fall before
        // it rests at 0.5.
        pieceObject->transform().SetPosition({0.0f, 3.0f, 0.0f});
        piece = pieceObject->AddComponent<engine::MeshRenderer>();
        auto pieceMesh = std::make_shared<engine::Mesh>();
        // Bounds of size 1 around the pivot put the lowest point 0.5 below it, which is the rest
        // offset the falling test expects.
        pieceMesh->SetBounds(engine::Bounds(engine::Vector3::zero(), engine::Vector3::one()));
        pieceObject->AddComponent<engine::MeshFilter>()->SetSharedMesh(pieceMesh);
        // The renderer starts switched off so that a test can see the break switch it on.
        piece->SetEnabled(false);

        debris = crate->AddComponent<DebrisScatter>();
        debris->maximum = kDebrisMaximum;
        debris->intactRenderer = intact->AddComponent<engine::MeshRenderer>();
        world.Step();
    }
    // Launches straight down from rest, without spin.
    void DropStraightDown() {
        // Equal limits leave the random speed no room, so the draw can only give 0.
        debris->minSpeed = debris->maxSpeed = 0.0f;
        debris->upSpeed = 0.0f;
        debris->spin = 0.0f;
    }
    // Reads the first entry without a check, so it may be called only when a piece has been
    // collected.
    const DebrisScatter::PieceState& pieceState() const { return debris->pieceStates().front(); }

    // Declared first because members are initialised in order: the world must be there before the
    // initialiser of crate creates an object, and it is destroyed after the references below.
    EngineWorld world;
    engine::Ref<engine::GameObject> crate = engine::GameObject::Create("Crate");
    engine::Ref<engine::BoxCollider> crateCollider;
    engine::Ref<engine::MeshRenderer> piece;
    engine::Ref<DebrisScatter> debris;
};

TEST_F(DebrisScatterTest, PiecesAreFoundAmongTheChildrenWithoutTheIntactRenderer) {
    debris->Shatter({});
    // Stops the test here on an empty list, since pieceState() below would read its first element.
    // The size of 1 also shows that the intact renderer, a child as well, was left out.
    ASSERT_EQ(debris->pieceStates().size(), 1u);
    EXPECT_EQ(pieceState().piece, engine::Ref<engine::Transform>(piece->transform()));
    EXPECT_TRUE(piece->enabled());
    EXPECT_FALSE(debris->intactRenderer->enabled());
    EXPECT_FALSE(crateCollider->enabled());
}

// Two strikes of 3 meet a health of 5. With refill and a gap of 0.1 s they add up to 6 and break
// the crate. After 0.25 s the health is full again, so the second strike leaves 5 - 3 = 2. Without
// refill the gap does not matter, and the current health stops at 0 instead of -1.
TEST(DebrisScatterRefill, DamageAddsUpOnlyWithinAFifthOfASecond) {
    const struct {
        bool refill;
        double gapSeconds;
        bool broken;
        int current;
    } cases[] = {
        {true, 0.1, true, 0},
        {true, 0.25, false, 2},
        {false, 0.25, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "refill " << c.refill << ", gap " << c.gapSeconds);
        EngineWorld world;
        auto crate = engine::GameObject::Create("Crate");
        auto debris = crate->AddComponent<DebrisScatter>();
        debris->maximum = kDebrisMaximum;
        debris->refill = c.refill;
        world.Step();
        debris->TakeDamage(3, {});
        world.StepSeconds(c.gapSeconds);
        debris->TakeDamage(3, {});
        EXPECT_EQ(debris->isDead(), c.broken);
        EXPECT_EQ(debris->current(), c.current);
    }
}

// The expected direction is the horizontal offset from hitter to crate, made length 1: from (3, 9,
// 3) it is (-3, 0, -3) divided by the root of 18, about -0.707 on each axis. For the hitter almost
// straight above, the offset of 0.005 is too short to count, so the facing +z is used, although
// the offset itself points to -z.
TEST(DebrisScatterLaunch, PiecesFlyAwayFromTheHitterOrAlongTheFacing) {
    const struct {
        const char* what;
        bool withSource;
        engine::Vector3 sourcePosition;
        engine::Vector3 direction;
    } cases[] = {
        {"hit from the west", true, {-5.0f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {"hit from the north-east, higher up", true, {3.0f, 9.0f, 3.0f}, {-0.70710677f, 0.0f, -0.70710677f}},
        {"hit from straight above", true, {0.0f, 9.0f, 0.005f}, {0.0f, 0.0f, 1.0f}},
        {"no hitter", false, {}, {0.0f, 0.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EngineWorld caseWorld;
        auto crateObject = engine::GameObject::Create("Crate");
        crateObject->transform().SetPosition({0.0f, 0.5f, 0.0f});
        auto child = engine::GameObject::Create("Piece");
        child->transform().SetParent(&crateObject->transform(), false);
        child->AddComponent<engine::MeshRenderer>();
        auto scatter = crateObject->AddComponent<DebrisScatter>();
        scatter->maximum = kDebrisMaximum;
        // One fixed speed makes the expected horizontal velocity exactly the direction times 10.
        scatter->minSpeed = scatter->maxSpeed = 10.0f;
        caseWorld.Step();
        auto source = engine::GameObject::Create("Hitter");
        source->transform().SetPosition(c.sourcePosition);
        scatter->Shatter(c.withSource ? engine::Ref<engine::Transform>(source->transform())
                                      : engine::Ref<engine::Transform>());
        engine::Vector3 horizontal = scatter->pieceStates().front().flight.velocity;
        // The upward part holds a random share, so only the horizontal part is compared.
        horizontal.y = 0.0f;
        ExpectNear(horizontal, c.direction * 10.0f);
    }
}

TEST_F(DebrisScatterTest, ALaunchDrawsTheSpeedThenTheUpwardShareThenTheSpin) {
    debris->minSpeed = 2.0f;
    debris->maxSpeed = 6.0f;
    debris->upSpeed = 4.0f;
    debris->spin = 90.0f;
    // The draws below repeat the launch with the same seed. Their order matters, because each one
    // advances the generator: drawing the share before the speed would change both values.
    engine::Random::InitState(5);
    const float speed = engine::Random::Range(2.0f, 6.0f);
    const float upwardShare = engine::Random::Range(0.5f, 1.0f);
    const engine::Vector3 spin = engine::Random::insideUnitSphere() * 90.0f;
    // Rewinds the generator so that Shatter draws the same numbers as the lines above.
    engine::Random::InitState(5);
    debris->Shatter({});
    // No hitter: the pieces fly along the crate's facing, +z.
    ExpectNear(pieceState().flight.velocity, {0.0f, upwardShare * 4.0f, speed}, 1e-5f);
    ExpectNear(pieceState().flight.angularVelocity, spin, 1e-4f);
}

TEST_F(DebrisScatterTest, AFallingPieceBouncesWithAQuarterOfItsSpeedAndSettlesOnTheGround) {
    DropStraightDown();
    debris->Shatter({});
    EXPECT_NEAR(pieceState().groundHeight, 0.0f, 1e-4f);
    EXPECT_NEAR(pieceState().restOffset, 0.5f, 1e-4f);

    float fallingSpeed = 0.0f;
    bool bounced = false;
    // The limit of 600 frames ends the loop even if the piece never bounces.
    for (int frame = 0; frame < 600 && !bounced; ++frame) {
        // Read before the step, because the step in which the piece lands replaces the falling
        // speed with the bounce.
        fallingSpeed = pieceState().flight.velocity.y;
        world.Step();
        if (pieceState().flight.velocity.y > 0.0f) {
            bounced = true;
            // The landing frame still adds gravity before the bounce, so the impact speed is the
            // last seen speed plus one frame of gravity. Both are negative; the bounce comes out
            // positive because kBounce is negative too.
            const float impact = fallingSpeed + PieceFlight::kGravity.y * engine::Time::deltaTime();
            EXPECT_NEAR(pieceState().flight.velocity.y, impact * DebrisScatter::kBounce, 1e-4f);
            EXPECT_NEAR(piece->transform().position().y, 0.5f, 1e-4f) << "a landed piece is lifted to rest";
        }
    }
    // Without this, a piece that never bounced would skip the checks inside the loop and go
    // unnoticed.
    ASSERT_TRUE(bounced);

    world.StepSeconds(5.0);
    EXPECT_TRUE(pieceState().done);
    EXPECT_FALSE(debris->enabled()) << "the update stops once every piece rests";
    ExpectNear(piece->transform().position(), {0.0f, 0.5f, 0.0f}, 1e-4f);
}

TEST_F(DebrisScatterTest, TheBrokenObjectIsRemovedAfterTheCleanupDelay) {
    debris->cleanupDelay = 1.0f;
    debris->Shatter({});
    // At 0.9 s the delay of 1 s is still running; the next 0.2 s bring the time to 1.1 s, past its
    // end. The reference compares equal to null once the object is destroyed.
    world.StepSeconds(0.9);
    ASSERT_NE(crate, nullptr);
    world.StepSeconds(0.2);
    EXPECT_EQ(crate, nullptr);
}

TEST(DebrisScatterWithoutPieces, BreakingRemovesTheObjectAtOnce) {
    EngineWorld world;
    auto crate = engine::GameObject::Create("Crate");
    auto debris = crate->AddComponent<DebrisScatter>();
    debris->maximum = kDebrisMaximum;
    world.Step();
    debris->Shatter({});
    // With no pieces to show, a single step is enough and no cleanup delay is waited for.
    world.Step();
    EXPECT_EQ(crate, nullptr);
}

}  // namespace
}  // namespace brenloch::test
