/*
 * Measures how the cost of typing grows with the amount typed in a single frame, once as many line
 * feeds in one event and once as many events. Each measurement gets a newly built editor scene,
 * and ExpectLinearCost receives the preparation and decides whether the growth is linear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/loop/Engine.h"
#include "platform/input/events/InputEvent.h"
#include "tests/src/coding/editor/EditorScene.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/KeyboardTyping.h"
#include "tests/support/ScaleCase.h"

namespace brenloch::test {
namespace {

using engine::InputEvent;

// A fresh focused editor for each size; the frame measured types the events into it.
class CodeEditorScaleTest : public testing::Test {
protected:
    // Works in two stages: the outer function resets the engine, builds the scene and creates the
    // events for a size, and the function it returns only types them. Setup therefore stays out of
    // the measured part. The parameter is a plain function pointer, so the lambdas passed in
    // cannot capture anything.
    CostGrowth::Prepare TypedFrame(std::vector<InputEvent> (*events)(std::size_t size)) {
        return [this, events](std::size_t size) {
            engine::Engine::Get().Reset();
            EditorScene::Make(world_);
            return [this, typed = events(size)] { TypeInFrame(world_, typed); };
        };
    }

    FreshInput input_;
    EngineWorld world_;
};

TEST_F(CodeEditorScaleTest, OneTextEventCostsLinearlyInItsLineFeeds) {
    ExpectLinearCost(
        {"LineFeedsOfOneEvent", "one text event of 2,000 line feeds", 2'000, TypedFrame([](std::size_t size) {
             return std::vector{InputEvent::Text(std::string(size, '\n'))};
         })});
}

TEST_F(CodeEditorScaleTest, AFrameOfTextEventsCostsLinearlyInTheirCount) {
    ExpectLinearCost({"TextEventsOfOneFrame", "200 text events of a program line in one frame", 200,
                      TypedFrame([](std::size_t size) {
                          return std::vector<InputEvent>(size, InputEvent::Text("say <1>\n"));
                      })});
}

}  // namespace
}  // namespace brenloch::test
