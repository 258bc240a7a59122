/*
 * Checks that the cost of parsing grows linearly with the input, for action assets and axes files.
 * Helpers generate JSON of a requested size, and each ScaleCase gives ExpectLinearCost a function
 * that turns a size into a ready-made parse. Actions are scaled both within one map and across
 * many maps, because a slow search could sit at either level.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/legacy/InputAxesFile.h"
#include "tests/platform/input/InputTestFixture.h"
#include "tests/support/ScaleCase.h"

namespace brenloch::test::input_test {
namespace {

// Actions(2) gives two objects named A0 and A1 with the ids a0 and a1; the comma goes in front of
// each element but the first.
std::string Actions(std::size_t count) {
    std::string actions = "[";
    for (std::size_t i = 0; i < count; ++i)
        actions += std::string(i > 0 ? "," : "") + R"({"name":"A)" + std::to_string(i) + R"(","id":"a)" +
                   std::to_string(i) + R"(","bindings":["<Keyboard>/space"]})";
    return actions + "]";
}

// Action names and ids repeat across maps, since each map numbers its actions from 0 again.
std::string Maps(std::size_t count, std::size_t actionsEach) {
    std::string maps = "[";
    for (std::size_t i = 0; i < count; ++i)
        maps += std::string(i > 0 ? "," : "") + R"({"name":"M)" + std::to_string(i) + R"(","id":"m)" +
                std::to_string(i) + R"(","actions":)" + Actions(actionsEach) + "}";
    return R"({"maps":)" + maps + "]}";
}

CostGrowth::Prepare ParsesAsset(std::string (*asset)(std::size_t)) {
    return [asset](std::size_t size) {
        // The text is built here, before the returned callable exists, so running that callable
        // costs the parsing and not the building.
        return [text = asset(size)] { engine::InputActionAsset::Parse(text, "input/large.json"); };
    };
}

// Axes whose names share a long beginning, so that comparing two names costs what a search by name would.
std::string Axes(std::size_t count) {
    const std::string shared(100, 'x');
    std::string axes = "[";
    for (std::size_t i = 0; i < count; ++i)
        axes += std::string(i > 0 ? "," : "") + R"({"name":")" + shared + std::to_string(i) +
                R"(","kind":"mouseX"})";
    return R"({"axes":)" + axes + "]}";
}

class InputScaleTest : public InputTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(InputScaleTest, CostGrowsLinearlyWithTheInput) {
    ExpectLinearCost(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Readers, InputScaleTest,
    testing::Values(ScaleCase{"ActionsOfOneMap", "one map of 500 actions", 500,
                              ParsesAsset([](std::size_t size) { return Maps(1, size); })},
                    ScaleCase{"Maps", "500 maps of an action each", 500,
                              ParsesAsset([](std::size_t size) { return Maps(size, 1); })},
                    ScaleCase{"AxesFile", "an axes file of 500 axes", 500,
                              [](std::size_t size) {
                                  return [text = Axes(size)] {
                                      engine::InputAxesFile::Parse(text, "input/InputAxes.json");
                                  };
                              }}),
    ScaleCaseName);

}  // namespace
}  // namespace brenloch::test::input_test
