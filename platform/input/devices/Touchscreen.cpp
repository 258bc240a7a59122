/*
 * Turns touch events into a list of touches plus a separate copy of the primary one. BeginUpdate
 * runs before an update's events: it drops finished touches and ages the rest, then Apply routes
 * each event by touch id. The id index and the in-progress count must change together with the
 * list.
 */
#include "platform/input/devices/Touchscreen.h"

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
    // Touches that ended in the previous update go now, having stayed visible for that update.
    // Erasing shifts the later ones, so the index is rebuilt below.
    std::erase_if(touches_, [](const TouchControl& touch) { return !touch.isInProgress(); });
    for (auto& touch : touches_) {
        touch.BeginUpdate();
    }
    Reindex();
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
        if (!touch->isInProgress())
            --inProgress_;
    } else {
        // A touch that is unknown or has already ended ignores further events until it begins
        // again.
        return;
    }
    if (primaryId_ == event.touchId) {
        primaryTouch_ = *FindTouch(event.touchId);
    }
}

TouchControl* Touchscreen::FindTouch(int touchId) {
    const auto found = indexById_.find(touchId);
    return found == indexById_.end() ? nullptr : &touches_[found->second];
}

void Touchscreen::BeginTouch(int touchId, Vector2 position) {
    TouchControl* touch = FindTouch(touchId);
    const bool wasInProgress = touch && touch->isInProgress();
    if (!touch) {
        indexById_.emplace(touchId, touches_.size());
        touch = &touches_.emplace_back();
    }
    touch->Begin(touchId, position);
    // True when no other touch is in progress. A touch that begins again while down is already
    // counted, so it compares with 1.
    if (inProgress_ == (wasInProgress ? 1u : 0u)) {
        primaryId_ = touchId;
    }
    if (!wasInProgress) {
        ++inProgress_;
    }
}

void Touchscreen::Reindex() {
    indexById_.clear();
    inProgress_ = 0;
    for (std::size_t index = 0; index < touches_.size(); ++index) {
        indexById_.emplace(touches_[index].touchId(), index);
        inProgress_ += touches_[index].isInProgress() ? 1 : 0;
    }
}

}  // namespace engine
