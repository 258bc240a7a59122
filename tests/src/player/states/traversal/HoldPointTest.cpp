/*
 * Checks the geometry of a hold point, the time a leg takes and its prompt. For the path, each
 * case turns the point, sets two anchors, a distance and a height, and compares the computed front
 * and back points. The other tests cover the leg time, also at zero speed, and showing or hiding
 * the prompt.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "src/player/states/traversal/HoldPoint.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

struct HoldPointCase {
    const char* name;
    float yaw;
    engine::Vector3 anchorA;
    engine::Vector3 anchorB;
    float distance;
    float fixedHeight;
    engine::Vector3 front;
    engine::Vector3 back;
};

class HoldPointPathTest : public testing::TestWithParam<HoldPointCase> {
protected:
    test::EngineWorld world;
};

engine::Ref<engine::Transform> HoldPointAnchorAt(const engine::Vector3& position) {
    auto anchor = engine::GameObject::Create("Anchor");
    anchor->transform().SetPosition(position);
    return engine::Ref<engine::Transform>(anchor->transform());
}

// The front point is anchor A moved by the distance along the forward, the back point anchor B
// moved by it against the forward; both then take the fixed height in place of the anchor's. For
// turnedToX, yaw 90 faces +x, so x goes 1 + 2 = 3 and 6 - 2 = 4, and the anchors' heights 5 and -3
// give way to 1.5.
TEST_P(HoldPointPathTest, FrontAndBackPointsLieAtTheFixedHeightAlongTheForward) {
    const HoldPointCase& c = GetParam();
    auto point = engine::GameObject::Create("Hold")->AddComponent<HoldPoint>();
    point->transform().SetEulerAngles({0.0f, c.yaw, 0.0f});
    point->anchorA = HoldPointAnchorAt(c.anchorA);
    point->anchorB = HoldPointAnchorAt(c.anchorB);
    point->distance = c.distance;
    point->fixedHeight = c.fixedHeight;
    test::ExpectNear(point->GetFrontPoint(), c.front);
    test::ExpectNear(point->GetBackPoint(), c.back);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, HoldPointPathTest,
    testing::Values(
        HoldPointCase{"forwardZ", 0.0f, {0, 0, 0}, {0, 0, 4}, 1.0f, 2.0f, {0, 2, 1}, {0, 2, 3}},
        HoldPointCase{"turnedToX", 90.0f, {1, 5, 0}, {6, -3, 0}, 2.0f, 1.5f, {3, 1.5f, 0}, {4, 1.5f, 0}},
        HoldPointCase{"anchorsHigh", 0.0f, {0, 9, 0}, {0, 7, 2}, 0.0f, 3.0f, {0, 3, 0}, {0, 3, 2}},
        HoldPointCase{"backwards", 180.0f, {0, 0, 0}, {0, 0, -4}, 1.0f, -1.0f, {0, -1, -1}, {0, -1, -3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HoldPointTest, ALegLastsItsLengthOverTheSpeed) {
    test::EngineWorld world;
    auto point = engine::GameObject::Create("Hold")->AddComponent<HoldPoint>();
    point->speed = 2.0f;
    // The leg from (0, 0, 0) to (0, 3, 4) is 5 m long, so 2 m/s takes 2.5 s.
    EXPECT_FLOAT_EQ(point->LegSeconds({0, 0, 0}, {0, 3, 4}), 2.5f);
    point->speed = 0.0f;
    EXPECT_FLOAT_EQ(point->LegSeconds({0, 0, 0}, {0, 3, 4}), 0.0f) << "no division by zero";
}

TEST(HoldPointTest, ThePromptObjectFollowsTheVisibleFlag) {
    test::EngineWorld world;
    auto point = engine::GameObject::Create("Hold")->AddComponent<HoldPoint>();
    point->promptObject = engine::GameObject::Create("Prompt");
    point->SetPromptVisible(false);
    EXPECT_FALSE(point->promptObject->activeSelf());
    point->SetPromptVisible(true);
    EXPECT_TRUE(point->promptObject->activeSelf());
    point->PlayUseTrigger();  // without an animator: nothing to set
}

}  // namespace
}  // namespace brenloch
