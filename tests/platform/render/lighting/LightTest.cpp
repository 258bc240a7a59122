/*
 * Checks that a light added to an object starts at intensity 1, keeps a changed intensity while
 * disabled, and can be destroyed alone: after a world step the reference and the component lookup
 * read null, yet the object remains.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/render/lighting/Light.h"
#include "tests/support/EngineWorld.h"

namespace {

TEST(LightTest, IsDestroyedAloneAndKeepsWhatScriptsSet) {
    brenloch::test::EngineWorld world;
    const auto lamp = engine::GameObject::Create("Lamp");
    const auto light = lamp->AddComponent<engine::Light>();
    EXPECT_FLOAT_EQ(light->intensity, 1.0f);
    light->intensity = 0.25f;
    light->SetEnabled(false);
    EXPECT_FALSE(light->enabled());
    EXPECT_FLOAT_EQ(lamp->GetComponent<engine::Light>()->intensity, 0.25f);

    engine::Object::Destroy(light);
    world.Step();
    EXPECT_EQ(light, nullptr);
    EXPECT_EQ(lamp->GetComponent<engine::Light>(), nullptr);
    EXPECT_NE(lamp, nullptr);
}

}  // namespace
