/*
 * Checks that a LineRenderer stores positions by index, logs an error for an index outside its
 * count and takes a negative count as zero.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/render/renderers/LineRenderer.h"
#include "tests/support/EngineWorld.h"

using engine::LineRenderer;
using engine::Vector3;

namespace {

TEST(LineRendererTest, KeepsItsPositionsAndRefusesIndicesOutsideThem) {
    brenloch::test::EngineWorld world;
    auto line = engine::GameObject::Create("Rope")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {1, 2, 3});
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
    EXPECT_EQ(line->GetPosition(0), Vector3());

    // With two positions, 2 is one past the end. This write and the read at -1 each log one error.
    line->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(-1), Vector3());
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 2u);
    line->SetPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
