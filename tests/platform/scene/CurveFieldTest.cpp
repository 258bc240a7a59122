/*
 * Loads scenes whose "ease" field holds a curve and checks the curve the component ends up with.
 * Small helpers build the JSON, so each test states just its keys. Valid curves are evaluated,
 * while malformed ones must log a single error and leave the field with no keys.
 */
#include <gtest/gtest.h>

#include "tests/platform/scene/SceneFixture.h"

using nlohmann::json;

namespace brenloch::test::scene_test {
namespace {

json CurveScene(const json& curve) {
    return {{"objects",
             {{{"id", 1},
               {"name", "Holder"},
               {"components", {{{"type", "Everything"}, {"fields", {{"ease", curve}}}}}}}}}};
}

// The tangents are JSON rather than floats so that a test can pass strings such as "Infinity", or
// text that is no tangent at all.
json Key(float time, float value, json in = 0, json out = 0) {
    return {{"time", time}, {"value", value}, {"inTangent", std::move(in)}, {"outTangent", std::move(out)}};
}

using CurveFieldTest = SceneFixture;

TEST_F(CurveFieldTest, ACurveReadFromASceneEvaluatesItsKeys) {
    Load(CurveScene({{"keys", {Key(0, 0, 0, 2), Key(1, 2, 2, 0)}}}));
    const auto& curve = ComponentOf<Everything>("Holder").ease;
    ASSERT_EQ(curve.length(), 2);
    // Both tangents facing the segment are 2, the same as its slope from 0 to 2 over one second,
    // so the curve is a straight line with 1 at its middle.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
}

TEST_F(CurveFieldTest, AnInfiniteTangentHoldsTheKeysValueUpToTheNext) {
    // JSON has no infinite number, so the infinite tangents are written as strings.
    Load(CurveScene({{"keys", {Key(0, 3, 0, "Infinity"), Key(1, 5, "-Infinity", 0)}}}));
    const auto& curve = ComponentOf<Everything>("Holder").ease;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_TRUE(std::isinf(curve.keys()[0].outTangent));
}

TEST_F(CurveFieldTest, TangentsLeftOutAreFlat) {
    Load(CurveScene({{"keys", {{{"time", 0}, {"value", 1}}}}}));
    const auto& curve = ComponentOf<Everything>("Holder").ease;
    ASSERT_EQ(curve.length(), 1);
    EXPECT_EQ(curve.keys()[0].inTangent, 0.0f);
}

class MalformedCurveTest : public SceneFixture, public testing::WithParamInterface<json> {};

TEST_P(MalformedCurveTest, IsLoggedAndLeavesTheFieldEmpty) {
    Load(CurveScene(GetParam()));
    EXPECT_EQ(ComponentOf<Everything>("Holder").ease.length(), 0);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 1u) << GetParam().dump();
}

// The last cases are a second key without a value, a tangent of unknown text, two keys at the same
// time, and a time that is no number.
INSTANTIATE_TEST_SUITE_P(Shapes, MalformedCurveTest,
                         testing::Values(json(3), json::array(), json{{"keys", 1}},
                                         json{{"keys", {Key(0, 1), {{"time", 1}}}}},
                                         json{{"keys", {Key(0, 1, "steep")}}},
                                         json{{"keys", {Key(0, 1), Key(0, 2)}}},
                                         json{{"keys", {{{"time", "soon"}, {"value", 1}}}}}));

}  // namespace
}  // namespace brenloch::test::scene_test
