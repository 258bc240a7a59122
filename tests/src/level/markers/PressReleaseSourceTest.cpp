#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "src/level/markers/PressReleaseSource.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

TEST(PressReleaseSourceTest, RaisesAPressOnPointerDownAndAReleaseOnPointerUp) {
    test::EngineWorld world;
    auto object = engine::GameObject::Create("Item");
    auto source = object->AddComponent<PressReleaseSource>();
    int presses = 0;
    int releases = 0;
    const auto subscription = source->Pressed.Subscribe([&presses] { ++presses; });
    const auto subscription2 = source->Released.Subscribe([&releases] { ++releases; });
    engine::PointerEventData pointer;

    engine::ExecuteEvents::Execute(object.get(), pointer, &engine::IPointerDownHandler::OnPointerDown);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 0);
    engine::ExecuteEvents::Execute(object.get(), pointer, &engine::IPointerUpHandler::OnPointerUp);
    EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace brenloch
