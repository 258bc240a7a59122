/*
 * Loads state machine scenes built from generated JSON and hands the load to ExpectLinearCost,
 * once growing the variables and once the states. The helpers build the text from the inside out:
 * single entries, a list of them, then the whole scene. LoadsScene splits each run in two, so that
 * writing the text is done before the returned closure loads it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/loop/Engine.h"
#include "platform/core/scene/SceneFileReader.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ScaleCase.h"

namespace brenloch::test::fsm_test {
namespace {

// Puts the comma before each entry but the first, so a count of 0 gives "[]" and a count of 2
// gives "[entry(0),entry(1)]".
std::string Listed(std::size_t count, std::string (*entry)(std::size_t)) {
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i)
        text += (i > 0 ? "," : "") + entry(i);
    return text + "]";
}

std::string Variable(std::size_t i) {
    return R"({"name":"v)" + std::to_string(i) + R"(","kind":"Int","value":)" + std::to_string(i) + "}";
}

// Each state goes back to the first on an event of its own.
std::string ChainedState(std::size_t i) {
    // State 0 listens for e1 and state 1 for e2, so no two states share an event. Each transition
    // leads to S0, which exists from one state up.
    const std::string next = std::to_string(i + 1);
    return R"({"name":"S)" + std::to_string(i) + R"(","transitions":[{"event":"e)" + next +
           R"(","to":"S0"}]})";
}

std::string MachineScene(const std::string& variables, const std::string& states) {
    return R"({"objects":[{"name":"Board","components":[{"type":"FsmComponent","fields":{"fsm":)"
           R"({"name":"Large","startState":"S0","variables":)" +
           variables + R"(,"states":)" + states + "}}}]}]}";
}

CostGrowth::Prepare LoadsScene(std::string (*scene)(std::size_t)) {
    return [scene](std::size_t size) {
        // Runs in the outer call, as does scene(size); the closure owns its text and is left with
        // LoadText alone.
        engine::Engine::Get().Reset();
        return [text = scene(size)] { engine::SceneFileReader::LoadText(text, "large.scene.json"); };
    };
}

class FsmScaleTest : public testing::TestWithParam<ScaleCase> {
protected:
    EngineWorld world_;
};

TEST_P(FsmScaleTest, CostGrowsLinearlyWithTheInput) {
    ExpectLinearCost(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Readers, FsmScaleTest,
                         testing::Values(ScaleCase{"Variables", "a state machine of 1,000 variables", 1'000,
                                                   LoadsScene([](std::size_t size) {
                                                       // One state stays in the list because the scene's
                                                       // startState names S0.
                                                       return MachineScene(Listed(size, Variable),
                                                                           Listed(1, ChainedState));
                                                   })},
                                         ScaleCase{"States", "a state machine of 500 states, an event each",
                                                   500, LoadsScene([](std::size_t size) {
                                                       return MachineScene("[]", Listed(size, ChainedState));
                                                   })}),
                         ScaleCaseName);

}  // namespace
}  // namespace brenloch::test::fsm_test
