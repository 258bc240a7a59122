#include <gtest/gtest.h>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "src/gameplay/creatures/parts/Facing.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch::test {
namespace {

// A creature at (0, 0, 0) facing east (+x), turning its whole way in one call.
class FacingTest : public testing::Test {
protected:
    FacingTest() { creature->transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f)); }

    engine::Vector3 Forward() const { return creature->transform().forward(); }

    EngineWorld world_;
    engine::Ref<engine::GameObject> creature = engine::GameObject::Create("Creature");
};

TEST_F(FacingTest, AWayToLookAlongTurnsTheCreatureToIt) {
    Facing::TurnToward(creature->transform(), {0.0f, 4.0f, 5.0f}, 1.0f);
    ExpectNear(Forward(), {0.0f, 0.0f, 1.0f});
    Facing::TurnToward(creature->transform(), {0.0f, 4.0f, 4.0f}, 1.0f, Facing::Plane::Full);
    ExpectNear(Forward(), engine::Vector3(0.0f, 1.0f, 1.0f).normalized());
}

// Standing on the point (or right under it) gives no way to face: the creature keeps its facing
// instead of snapping to the world's forward direction.
TEST_F(FacingTest, NoWayToLookAlongKeepsTheFacing) {
    struct Case {
        engine::Vector3 point;
        Facing::Plane plane;
    };
    for (const Case& row :
         {Case{{0.0f, 0.0f, 0.0f}, Facing::Plane::Level}, Case{{0.0f, 0.0f, 0.0f}, Facing::Plane::Full},
          Case{{0.0f, 3.0f, 0.0f}, Facing::Plane::Level}}) {
        Facing::TurnToward(creature->transform(), row.point, 1.0f, row.plane);
        ExpectNear(Forward(), {1.0f, 0.0f, 0.0f});
    }
}

}  // namespace
}  // namespace brenloch::test
