/*
 * Checks that WaterSurfaceMarker reports its height in world space, following a parent that moves.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "src/level/markers/WaterSurfaceMarker.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

TEST(WaterSurfaceMarkerTest, TheSurfaceIsTheMarkersWorldHeight) {
    test::EngineWorld world;
    auto lake = engine::GameObject::Create("Lake");
    lake->transform().SetPosition({0.0f, 2.0f, 0.0f});
    auto water = engine::GameObject::Create("Water");
    water->transform().SetParent(&lake->transform(), false);
    water->transform().SetLocalPosition({5.0f, -0.5f, 1.0f});
    auto marker = water->AddComponent<WaterSurfaceMarker>();

    // The parent's 2.0 plus the local -0.5 gives 1.5.
    EXPECT_FLOAT_EQ(marker->surfaceHeight(), 1.5f);
    // Moving only the parent shows that the height isn't fixed when the marker is added: -3.0 -
    // 0.5 = -3.5.
    lake->transform().SetPosition({0.0f, -3.0f, 0.0f});
    EXPECT_FLOAT_EQ(marker->surfaceHeight(), -3.5f);
}

}  // namespace
}  // namespace brenloch
