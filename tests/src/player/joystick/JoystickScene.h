#pragma once

#include "platform/ui/canvas/RectTransform.h"
#include "src/player/joystick/Joystick.h"
#include "tests/platform/ui/UiScene.h"

namespace brenloch::test {

// A joystick area of 400 x 400 pixels centred on (500, 300) of a scale-1 canvas, with a background of
// radius 100 centred in it and a handle on the background. Started() runs the frame that starts it.
class JoystickScene : public UiScene {
protected:
    static constexpr engine::Vector2 kCentre{500.0f, 300.0f};
    static constexpr float kRadius = 100.0f;

    template <class Stick>
    engine::Ref<Stick> MakeStick(bool underCanvas = true) {
        auto parent = underCanvas ? MakeCanvas("Canvas") : engine::GameObject::Create("Loose");
        if (!underCanvas)
            engine::RectTransform::Require(*parent);
        auto area = MakeElement("Stick", *parent, kCentre, {400.0f, 400.0f});
        auto backgroundObject = MakeImage("Background", *area, {200.0f, 200.0f}, {2 * kRadius, 2 * kRadius});
        auto handleObject = MakeImage("Handle", *backgroundObject, {0.0f, 0.0f}, {40.0f, 40.0f});
        auto stick = area->AddComponent<Stick>();
        stick->background = backgroundObject->GetComponent<engine::RectTransform>();
        stick->handle = handleObject->GetComponent<engine::RectTransform>();
        return stick;
    }

    // A pointer at `offset` background radii from the area's centre.
    static engine::PointerEventData PointerAt(engine::Vector2 offset) {
        engine::PointerEventData data;
        data.position = kCentre + offset * kRadius;
        return data;
    }
};

}  // namespace brenloch::test
