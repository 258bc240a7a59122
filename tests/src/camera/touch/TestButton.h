/*
 * Builds the smallest UI that a pointer can hit: a canvas with a raycaster, an image for that
 * raycaster to find, and the event system through which the UI under a pointer is asked for.
 */
#pragma once

#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/GraphicRaycaster.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/events/EventSystem.h"

namespace brenloch::test {

// A screen-space button of 200 x 200 pixels centred on (300, 300), with an event system.
inline void MakeButton() {
    auto canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto button = engine::GameObject::Create("Button");
    auto& area = engine::RectTransform::Require(*button);
    area.SetParent(&canvas->transform(), false);
    // Both anchors on the parent's lower left corner make the anchored position a plain offset
    // from there.
    area.SetAnchorMin(engine::Vector2::zero());
    area.SetAnchorMax(engine::Vector2::zero());
    area.SetSizeDelta({200, 200});
    area.SetAnchoredPosition({300, 300});
    button->AddComponent<engine::Image>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

}  // namespace brenloch::test
