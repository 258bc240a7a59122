/*
 * Builds controllers of a chosen size as JSON text and checks that the cost of parsing them grows
 * in proportion to that size. A case supplies a generator, ParsesController turns it into a
 * prepared parse, and the parameterized test hands the case to ExpectLinearCost.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/AnimatorController.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ScaleCase.h"

namespace brenloch::test::animation_test {
namespace {

// Each state leads to the next once the parameter of the same number is set.
std::string Controller(std::size_t states, std::size_t parameters) {
    std::string parameterList = "[";
    for (std::size_t i = 0; i < parameters; ++i)
        parameterList +=
            std::string(i > 0 ? "," : "") + R"({"name":"p)" + std::to_string(i) + R"(","type":"Bool"})";
    std::string stateList = "[";
    std::string transitions = "[";
    for (std::size_t i = 0; i < states; ++i) {
        const std::string separator = i > 0 ? "," : "";
        stateList += separator + R"({"name":"S)" + std::to_string(i) + R"("})";
        // Both indexes wrap, so parameters must not be 0 when there are states. Three states and
        // two parameters give S0 to S1 on p0, S1 to S2 on p1 and S2 to S0 on p0.
        transitions += separator + R"({"from":"S)" + std::to_string(i) + R"(","to":"S)" +
                       std::to_string((i + 1) % states) + R"(","conditions":[{"parameter":"p)" +
                       std::to_string(i % parameters) + R"(","mode":"If"}]})";
    }
    return R"({"parameters":)" + parameterList + R"(],"layers":[{"name":"Base","states":)" + stateList +
           R"(],"transitions":)" + transitions + "]}]}";
}

CostGrowth::Prepare ParsesController(std::string (*controller)(std::size_t)) {
    // The text is built when this outer function is called, and the inner one it returns only
    // parses.
    return [controller](std::size_t size) {
        return
            [text = controller(size)] { engine::AnimatorController::Parse(text, "large.controller.json"); };
    };
}

class AnimatorScaleTest : public testing::TestWithParam<ScaleCase> {
protected:
    EngineWorld world_;
};

TEST_P(AnimatorScaleTest, CostGrowsLinearlyWithTheInput) {
    ExpectLinearCost(GetParam());
}

// Scanning the states for each transition's target would show up as quadratic growth in the first
// case, and scanning the parameters for each condition in the second.
INSTANTIATE_TEST_SUITE_P(
    Readers, AnimatorScaleTest,
    testing::Values(ScaleCase{"States", "a controller of 1,000 states with a transition each", 1'000,
                              ParsesController([](std::size_t size) { return Controller(size, 1); })},
                    ScaleCase{"Parameters", "a controller of 1,000 parameters, each a transition's condition",
                              1'000,
                              ParsesController([](std::size_t size) { return Controller(size, size); })}),
    ScaleCaseName);

}  // namespace
}  // namespace brenloch::test::animation_test
