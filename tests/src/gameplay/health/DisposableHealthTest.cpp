/*
 * Checks that an object with this health stays while it is hurt (5 - 4 = 1) and is destroyed once
 * the health reaches 0.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "src/gameplay/health/DisposableHealth.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

TEST(DisposableHealth, TheObjectGoesWhenTheHealthDiesAndNotBefore) {
    test::EngineWorld world;
    auto object = engine::GameObject::Create("Barrel");
    auto health = object->AddComponent<DisposableHealth>();
    health->maximum = 5;
    int deaths = 0;
    const auto subscription = health->Died.Subscribe([&](Health&) { ++deaths; });
    world.Step();

    health->TakeDamage(4, {});
    world.Step();
    ASSERT_NE(object, nullptr) << "hurt but alive";

    // The death is counted straight after the strike, with no step between, while the removal is
    // looked for only after the next step.
    health->TakeDamage(1, {});
    EXPECT_EQ(deaths, 1) << "the death is raised before the object goes";
    world.Step();
    EXPECT_EQ(object, nullptr);
}

}  // namespace
}  // namespace brenloch
