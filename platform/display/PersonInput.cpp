#include "platform/display/PersonInput.h"

#include <algorithm>
#include <optional>

#include "platform/display/SdlKeys.h"
#include "platform/input/InputSystem.h"
#include "platform/input/events/InputRecorder.h"

namespace engine {

namespace {

// The mouse scroll of one wheel notch, as the mouse's scroll control counts it.
constexpr float kScrollPerNotch = 120.0f;

std::optional<MouseButton> ButtonFor(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

float Ratio(int drawable, int window) {
    return window > 0 ? static_cast<float>(drawable) / static_cast<float>(window) : 1.0f;
}

// A movement in the window's coordinates (y down) in screen pixels (y up).
Vector2 ScreenMovement(float x, float y, const PersonInput::WindowSize& size) {
    return {x * Ratio(size.drawableWidth, size.width), -y * Ratio(size.drawableHeight, size.height)};
}

// A point of the window's coordinates (from the top-left) in screen pixels from the bottom-left.
Vector2 ScreenPoint(float x, float y, const PersonInput::WindowSize& size) {
    return Vector2(0.0f, static_cast<float>(size.drawableHeight)) + ScreenMovement(x, y, size);
}

KeyModifiers ModifiersOf(Uint16 mod) {
    const auto held = [mod](int mask, KeyModifiers modifier) {
        return (mod & mask) != 0 ? modifier : KeyModifiers::None;
    };
    return held(KMOD_SHIFT, KeyModifiers::Shift) | held(KMOD_CTRL, KeyModifiers::Ctrl) |
           held(KMOD_ALT, KeyModifiers::Alt);
}

TouchPhase PhaseFor(Uint32 type) {
    switch (type) {
        case SDL_FINGERDOWN:
            return TouchPhase::Began;
        case SDL_FINGERUP:
            return TouchPhase::Ended;
        default:
            return TouchPhase::Moved;
    }
}

}  // namespace

bool PersonInput::Handle(const SDL_Event& event, const WindowSize& size) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            return true;
        case SDL_TEXTINPUT:
            Queue(InputEvent::Text(event.text.text));
            return true;
        case SDL_MOUSEMOTION:
            HandleMotion(event.motion, size);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleButton(event.button);
            return true;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID)
                Queue(InputEvent::MouseScroll(
                    {event.wheel.preciseX * kScrollPerNotch, event.wheel.preciseY * kScrollPerNotch}));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, event.type, size);
            return true;
        default:
            return false;
    }
}

void PersonInput::ReleaseAll() {
    for (const Key key : std::exchange(heldKeys_, {}))
        Queue(InputEvent::KeyUp(key));
    for (std::size_t i = 0; i < heldButtons_.size(); ++i) {
        if (std::exchange(heldButtons_[i], false))
            Queue(InputEvent::MouseButtonUp(static_cast<MouseButton>(i)));
    }
    for (const ActiveTouch& touch : std::exchange(touches_, {}))
        Queue(InputEvent::Touch(touch.touchId, TouchPhase::Canceled, touch.position));
}

void PersonInput::Queue(const InputEvent& event) {
    InputSystem::QueueEvent(event);
    if (recorder_ != nullptr)
        recorder_->Record(event);
}

void PersonInput::HandleKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyForScancode(event.keysym.scancode);
    if (!key)
        return;
    const auto held = std::find(heldKeys_.begin(), heldKeys_.end(), *key);
    if (event.type == SDL_KEYDOWN) {
        // A repeat of a key this input never saw go down (held while the window got the focus) is its
        // press; a held key's later repeats come at the system's rate and press nothing again.
        const bool repeat = held != heldKeys_.end();
        if (!repeat)
            heldKeys_.push_back(*key);
        Queue(InputEvent::KeyDown(*key, ModifiersOf(event.keysym.mod), repeat));
    } else if (event.type == SDL_KEYUP && held != heldKeys_.end()) {
        heldKeys_.erase(held);
        Queue(InputEvent::KeyUp(*key));
    }
}

void PersonInput::HandleMotion(const SDL_MouseMotionEvent& event, const WindowSize& size) {
    // The touches speak for themselves; SDL's mouse made of them would move the pointer twice.
    if (event.which == SDL_TOUCH_MOUSEID)
        return;
    const Vector2 motion =
        ScreenMovement(static_cast<float>(event.xrel), static_cast<float>(event.yrel), size);
    pointer_ = relativeMotion_ ? pointer_ + motion
                               : ScreenPoint(static_cast<float>(event.x), static_cast<float>(event.y), size);
    InputEvent moved = InputEvent::MouseMove(pointer_);
    moved.motion = motion;
    Queue(moved);
}

void PersonInput::HandleButton(const SDL_MouseButtonEvent& event) {
    const auto button = ButtonFor(event.button);
    if (event.which == SDL_TOUCH_MOUSEID || !button)
        return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    bool& held = heldButtons_[static_cast<std::size_t>(*button)];
    if (held == down)
        return;
    held = down;
    Queue(down ? InputEvent::MouseButtonDown(*button) : InputEvent::MouseButtonUp(*button));
}

void PersonInput::HandleFinger(const SDL_TouchFingerEvent& event, Uint32 type, const WindowSize& size) {
    // SDL's touches made of the mouse: the mouse speaks for itself.
    if (event.touchId == SDL_MOUSE_TOUCHID)
        return;
    const bool known = std::any_of(touches_.begin(), touches_.end(),
                                   [&](const ActiveTouch& touch) { return touch.finger == event.fingerId; });
    if (!known && type != SDL_FINGERDOWN)
        return;
    ActiveTouch& touch = TouchFor(event.fingerId);
    touch.position = {event.x * static_cast<float>(size.drawableWidth),
                      (1.0f - event.y) * static_cast<float>(size.drawableHeight)};
    const ActiveTouch reported = touch;
    if (type == SDL_FINGERUP)
        std::erase_if(touches_, [&](const ActiveTouch& active) { return active.finger == event.fingerId; });
    Queue(InputEvent::Touch(reported.touchId, PhaseFor(type), reported.position));
}

// The touch of a finger; a new finger takes the smallest touch id from 1 that no other finger holds.
PersonInput::ActiveTouch& PersonInput::TouchFor(SDL_FingerID finger) {
    for (ActiveTouch& touch : touches_) {
        if (touch.finger == finger)
            return touch;
    }
    int id = 1;
    while (std::any_of(touches_.begin(), touches_.end(),
                       [id](const ActiveTouch& touch) { return touch.touchId == id; }))
        ++id;
    return touches_.emplace_back(ActiveTouch{finger, id, {}});
}

}  // namespace engine
