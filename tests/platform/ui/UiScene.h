/*
 * Base fixture for UI tests that act through real input: helpers build a canvas, an event system
 * and elements, and others queue input events and step the world so that the UI handles them. A
 * test needs a canvas and an event system before it sends pointer events. Each mouse helper runs a
 * full frame, so its effect can be checked as soon as it returns.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app/Screen.h"
#include "platform/core/object/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/GraphicRaycaster.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/support/EngineWorld.h"

// A fresh world on a 1920 x 1080 screen with fresh input devices, and helpers to build screen-space UI:
// on a canvas of scale 1, an element anchored at the lower left corner sits at its anchoredPosition in
// screen pixels.
class UiScene : public ::testing::Test {
protected:
    // A fixture that overrides this must call it before building its scene, because it sets the
    // screen size and empties the input.
    void SetUp() override {
        engine::Screen::ResetState();
        engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
        engine::InputSystem::Reset();
    }
    // Screen and input state are global, so they are cleared again for whatever test runs next.
    void TearDown() override {
        engine::InputSystem::Reset();
        engine::Screen::ResetState();
    }

    static engine::Ref<engine::GameObject> MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto canvasObject = engine::GameObject::Create(name);
        canvasObject->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
        // Without a raycaster on the canvas, the pointer would not find the graphics below it.
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        return canvasObject;
    }

    static engine::Ref<engine::GameObject> MakeEventSystem() {
        auto eventSystem = engine::GameObject::Create("EventSystem");
        eventSystem->AddComponent<engine::EventSystem>();
        return eventSystem;
    }

    // An element centred on `center` (screen pixels) when its parent is a canvas.
    static engine::Ref<engine::GameObject> MakeElement(const std::string& name, engine::GameObject& parent,
                                                       engine::Vector2 center, engine::Vector2 size) {
        auto element = engine::GameObject::Create(name);
        auto& area = engine::RectTransform::Require(*element);
        area.SetParent(&parent.transform(), false);
        // With both anchors on the same point, the size delta is the element's full size. Under a
        // parent that is not a canvas, the centre is measured from that parent's lower left
        // corner.
        area.SetAnchorMin(engine::Vector2::zero());
        area.SetAnchorMax(engine::Vector2::zero());
        area.SetSizeDelta(size);
        area.SetAnchoredPosition(center);
        return element;
    }

    static engine::Ref<engine::GameObject> MakeImage(const std::string& name, engine::GameObject& parent,
                                                     engine::Vector2 center, engine::Vector2 size) {
        auto image = MakeElement(name, parent, center, size);
        // The image makes the element a target for the pointer, which a bare MakeElement is not.
        image->AddComponent<engine::Image>();
        return image;
    }

    // One frame with these input events.
    void Frame(std::initializer_list<engine::InputEvent> events = {}) {
        // Queues everything before the single step, so the events arrive in the same frame and in
        // the order given.
        for (const auto& event : events)
            engine::InputSystem::QueueEvent(event);
        world.Step();
    }
    void MoveMouse(engine::Vector2 position) { Frame({engine::InputEvent::MouseMove(position)}); }
    void PressMouse() { Frame({engine::InputEvent::MouseButtonDown(engine::MouseButton::Left)}); }
    void ReleaseMouse() { Frame({engine::InputEvent::MouseButtonUp(engine::MouseButton::Left)}); }
    // Takes three frames, so the pointer is already over the target when the button goes down.
    void ClickAt(engine::Vector2 position) {
        MoveMouse(position);
        PressMouse();
        ReleaseMouse();
    }

    // The names of the objects under a point, topmost first.
    static std::vector<std::string> HitsAt(engine::Vector2 position) {
        engine::PointerEventData data;
        data.position = position;
        std::vector<engine::RaycastResult> results;
        // Uses the current event system without a check, so MakeEventSystem must have been called
        // first.
        engine::EventSystem::current()->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const auto& result : results)
            names.push_back(result.gameObject->name());
        return names;
    }

    brenloch::test::EngineWorld world;
};
