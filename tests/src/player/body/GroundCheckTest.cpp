/*
 * Checks when a GroundCheck casts and in which direction, using static boxes around a check object
 * that hangs in the air. The fixture builds the ground and the check, and each test moves the
 * check or adds a box to bring something within reach. The direction cases reuse that fixture with
 * one parameter, the mode.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/math/Quaternion.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/player/body/GroundCheck.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

using engine::Vector3;

// A check object 5 m above a 20 m ground (top at y = 0), far out of its 1 m reach.
class GroundCheckTest : public ::testing::Test {
protected:
    GroundCheckTest() {
        AddBox({0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
        check = engine::GameObject::Create("Feet")->AddComponent<GroundCheck>();
        check->transform().SetPosition({0.0f, 5.0f, 0.0f});
        check->radius = 0.2f;
        check->distance = 1.0f;
        check->triggerHandling = engine::QueryTriggerInteraction::Ignore;
    }
    static void AddBox(const Vector3& center, const Vector3& size) {
        auto box = engine::GameObject::Create("Box");
        box->transform().SetPosition(center);
        box->AddComponent<engine::BoxCollider>()->SetSize(size);
    }

    test::EngineWorld world;
    engine::Ref<GroundCheck> check;
};

// At y = 0.5 the ground top is within the 1 m reach, so the first query is true. The move back to
// y = 5 would turn a new cast false, yet the answer stays true until Step starts another frame.
TEST_F(GroundCheckTest, TheFirstQueryCastsAndLaterOnesInTheFrameShareItsAnswer) {
    check->transform().SetPosition({0.0f, 0.5f, 0.0f});
    EXPECT_TRUE(check->IsGrounded());
    check->transform().SetPosition({0.0f, 5.0f, 0.0f});
    EXPECT_TRUE(check->IsGrounded()) << "moved in the same frame";
    world.Step();
    EXPECT_FALSE(check->IsGrounded());
}

struct GroundDirectionCase {
    std::string name;
    int mode;
    bool grounded;
};

class GroundCheckDirectionTest : public GroundCheckTest,
                                 public ::testing::WithParamInterface<GroundDirectionCase> {};

// A roll of 90 degrees about z turns down (0, -1, 0) into (1, 0, 0). The wall's centre is then at
// (1, 5, 0), and its 0.2 m thickness puts the near face 0.9 m away, inside the 1 m reach. A cast
// along world down misses both wall and ground.
TEST_P(GroundCheckDirectionTest, OwnDownModeFollowsTheObjectsRoll) {
    const engine::Quaternion rolled = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    const Vector3 side = rolled * Vector3(0.0f, -1.0f, 0.0f);
    AddBox(check->transform().position() + side * 1.0f, {0.2f, 4.0f, 4.0f});
    check->transform().SetRotation(rolled);
    check->directionMode = GetParam().mode;
    EXPECT_EQ(check->IsGrounded(), GetParam().grounded);
}

INSTANTIATE_TEST_SUITE_P(Modes, GroundCheckDirectionTest,
                         ::testing::Values(GroundDirectionCase{"ownDown", 1, true},
                                           GroundDirectionCase{"worldDown", 0, false},
                                           GroundDirectionCase{"otherValue", 2, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brenloch
