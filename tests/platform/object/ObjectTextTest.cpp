/*
 * Checks that the text of an object, and of its transform, is the object's name followed by the
 * registered type name in brackets.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/ObjectText.h"
#include "platform/core/object/Transform.h"
#include "tests/support/EngineWorld.h"

namespace {

TEST(ObjectTextTest, IsTheNameAndTheRegisteredTypeName) {
    brenloch::test::EngineWorld world;
    const auto crate = engine::GameObject::Create("Crate");
    EXPECT_EQ(engine::ToString(*crate), "Crate (GameObject)");
    EXPECT_EQ(engine::ToString(crate->transform()), "Crate (Transform)");
}

}  // namespace
