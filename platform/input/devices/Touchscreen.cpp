#include "platform/input/devices/Touchscreen.h"

#include <algorithm>

#include "platform/input/InputSystem.h"

namespace engine {

Touchscreen* Touchscreen::current() {
    return InputSystem::GetDevice<Touchscreen>();
}

const InputControl* Touchscreen::TryGetControl(std::string_view path) const {
    const auto [head, rest] = SplitFirst(path);
    return primaryTouch_.TryGetControl(head == "primaryTouch" ? rest : path);
}

void Touchscreen::BeginUpdate() {
    std::erase_if(touches_, [](const TouchControl& touch) { return !touch.isInProgress(); });
    for (auto& touch : touches_) {
        touch.BeginUpdate();
    }
    primaryTouch_.BeginUpdate();
    if (!primaryTouch_.isInProgress()) {
        primaryId_.reset();
    }
}

void Touchscreen::Apply(const InputEvent& event) {
    if (event.type != InputEventType::Touch || event.touchPhase == TouchPhase::None) {
        return;
    }
    if (event.touchPhase == TouchPhase::Began) {
        BeginTouch(event.touchId, event.position);
    } else if (auto* touch = FindTouch(event.touchId); touch && touch->isInProgress()) {
        touch->Continue(event.touchPhase, event.position);
    } else {
        return;
    }
    if (primaryId_ == event.touchId) {
        primaryTouch_ = *FindTouch(event.touchId);
    }
}

TouchControl* Touchscreen::FindTouch(int touchId) {
    const auto found = std::find_if(touches_.begin(), touches_.end(), [touchId](const TouchControl& touch) {
        return touch.touchId() == touchId;
    });
    return found == touches_.end() ? nullptr : &*found;
}

void Touchscreen::BeginTouch(int touchId, Vector2 position) {
    TouchControl* touch = FindTouch(touchId);
    if (!touch) {
        touch = &touches_.emplace_back();
    }
    touch->Begin(touchId, position);
    const bool otherInProgress = std::any_of(touches_.begin(), touches_.end(), [touchId](const auto& other) {
        return other.touchId() != touchId && other.isInProgress();
    });
    if (!otherInProgress) {
        primaryId_ = touchId;
    }
}

}  // namespace engine
