/*
 * Drives a crate of two pieces through break, flight, hiding and regrowth, and checks the timing
 * and the random flight. Crate builds a fresh, active crate whose break has no delay, so a test
 * can call Break and look at the state at once. The tests then step the world by known times and
 * read the pieces. Those that compare flights seed the shared random generator before they build
 * the crate, since other draws would change the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "src/gameplay/props/ShatterableObject.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// A crate at (0, 1, 0) of two pieces, one at its centre and one a metre to its right; frames of 0.05 s.
class ShatterableObjectTest : public testing::Test {
protected:
    Ref<ShatterableObject> Crate(float respawnDelay) {
        auto crate = GameObject::Create("Crate");
        crate->SetActive(false);
        crate->transform().SetPosition({0, 1, 0});
        crate->AddComponent<engine::BoxCollider>();
        crate->AddComponent<engine::MeshRenderer>();  // the crate's own renderer is no piece
        for (const Vector3& at : {Vector3{0, 0, 0}, Vector3{1, 0, 0}}) {
            auto piece = GameObject::Create("Piece");
            piece->transform().SetParent(&crate->transform());
            piece->transform().SetLocalPosition(at);
            piece->AddComponent<engine::MeshRenderer>();
        }
        // Added after the children and while the crate is inactive, so the pieces exist by the
        // time it goes active; one test counts them with no frame in between.
        auto shatter = crate->AddComponent<ShatterableObject>();
        shatter->breakDelay = 0.0f;
        shatter->respawnDelay = respawnDelay;
        crate->SetActive(true);
        return shatter;
    }

    // False as soon as one piece is inactive, so a false result does not show that all are hidden.
    // An empty list counts as shown.
    static bool PiecesShown(const ShatterableObject& shatter) {
        for (const auto& piece : shatter.pieces) {
            if (!piece->gameObject().activeSelf())
                return false;
        }
        return true;
    }

    test::EngineWorld world_{0.05};
};

TEST_F(ShatterableObjectTest, CollectsTheChildRenderersButNotItsOwn) {
    EXPECT_EQ(Crate(5.0f)->pieces.size(), 2u);
}

TEST_F(ShatterableObjectTest, PiecesShrinkOverTheLastFortyPercentOfTheFlight) {
    const auto shatter = Crate(5.0f);
    struct Case {
        float elapsed;
        float factor;
    };
    // The flight lasts 0.5 s and the shrinking takes its last 0.2 s, from 0.3 s on. At 0.4 s half
    // of that has passed, so the factor is 1 - 0.1 / 0.2 = 0.5.
    for (const Case& point : std::vector<Case>{{0.0f, 1.0f}, {0.3f, 1.0f}, {0.4f, 0.5f}, {0.5f, 0.0f}})
        EXPECT_NEAR(shatter->ShrinkFactor(point.elapsed), point.factor, 1e-5f) << point.elapsed;
}

TEST_F(ShatterableObjectTest, RebuildsAfterTheRespawnDelayButNotBeforeTheFlightEnds) {
    struct Case {
        float respawnDelay;
        double rebuildAt;
    };
    // The rebuild comes at the later of the respawn delay and the end of the 0.5 s flight: 5.0 s
    // for a delay of 5, but 0.5 s for a delay of 0.2.
    for (const Case& rebuild : std::vector<Case>{{5.0f, 5.0}, {0.2f, 0.5}}) {
        const auto shatter = Crate(rebuild.respawnDelay);
        shatter->Break();
        EXPECT_TRUE(shatter->isFlying());
        EXPECT_FALSE(shatter->gameObject().GetComponent<engine::BoxCollider>()->enabled());
        world_.StepSeconds(rebuild.rebuildAt - 0.03);
        const Vector3 before = shatter->pieces[1]->transform().localPosition();
        EXPECT_GT(Vector3::Distance(before, {1, 0, 0}), 0.5f)
            << rebuild.respawnDelay << ": not rebuilding yet";
        // Goes from 0.03 s before the rebuild to 0.03 s after it. The pieces are home by then, but
        // the crate counts as broken until they have grown back, about a second later.
        world_.StepSeconds(0.06);
        EXPECT_TRUE(PiecesShown(*shatter)) << rebuild.respawnDelay;
        test::ExpectNear(shatter->pieces[1]->transform().localPosition(), {1, 0, 0}, 1e-5f);
        EXPECT_TRUE(shatter->isBroken()) << "still growing back";
        world_.StepSeconds(1.05);
        EXPECT_FALSE(shatter->isBroken());
        EXPECT_TRUE(shatter->gameObject().GetComponent<engine::BoxCollider>()->enabled());
        test::ExpectNear(shatter->pieces[1]->transform().localPosition(), {1, 0, 0}, 1e-5f);
        test::ExpectNear(shatter->pieces[1]->transform().localScale(), {1, 1, 1}, 1e-4f);
        engine::Object::DestroyImmediate(shatter->gameObject());
    }
}

TEST_F(ShatterableObjectTest, ASecondHitWhileBrokenDoesNothing) {
    const auto shatter = Crate(5.0f);
    shatter->Break();
    // Past the 0.5 s flight but well before the respawn at 5 s, so the pieces are hidden and a new
    // flight would show.
    world_.StepSeconds(0.6);
    EXPECT_FALSE(shatter->isFlying());
    shatter->Break();
    EXPECT_FALSE(shatter->isFlying());
    EXPECT_FALSE(PiecesShown(*shatter));
}

TEST_F(ShatterableObjectTest, ACentredPieceFliesARandomWayTheSameForTheSameSeed) {
    std::vector<Vector3> landings;
    for (int run = 0; run < 2; ++run) {
        engine::Random::InitState(7);
        const auto shatter = Crate(5.0f);
        shatter->Break();
        world_.StepSeconds(0.2);
        const Vector3 at = shatter->pieces[0]->transform().position();
        // This piece starts at the crate's centre, so its offset has no length and gives no
        // direction; dividing by that length would yield NaN.
        EXPECT_FALSE(std::isnan(at.x));
        EXPECT_GT(Vector3::Distance(at, {0, 1, 0}), 0.3f) << "it flew off";
        landings.push_back(at);
        engine::Object::DestroyImmediate(shatter->gameObject());
    }
    test::ExpectNear(landings[0], landings[1], 1e-5f);
}

TEST_F(ShatterableObjectTest, TheSameSeedGivesTheSameFlightInEveryBuild) {
    engine::Random::InitState(7);
    const auto shatter = Crate(5.0f);
    shatter->Break();
    world_.StepSeconds(0.2);
    // Recorded from a run that draws each piece's direction, then its speed, upward share and spin.
    test::ExpectNear(shatter->pieces[0]->transform().position(), {-0.783296f, 1.171827f, -0.969556f}, 1e-4f);
    test::ExpectNear(shatter->pieces[1]->transform().position(), {1.845063f, 1.021865f, -0.015527f}, 1e-4f);
}

}  // namespace
}  // namespace brenloch
