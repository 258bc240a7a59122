/*
 * Runs the objective list as a chain of Advance calls. Each call moves the index on, finishes the
 * objective held in current_ and then either closes the window or hands the next entry to
 * TakeObjective. That begins the objective or, if it is null or stored as done, starts a coroutine
 * that calls Advance again. A begun objective holds the chain until something calls Advance, as
 * Objective does on completion. Awake publishes the instance before Start sets the chain going.
 */
#include "src/gameplay/objectives/ObjectiveSequence.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/gameplay/objectives/Objective.h"
#include "src/ui/hud/ObjectiveWindow.h"
#include "src/ui/windows/WindowNames.h"

namespace brenloch {
namespace {
engine::Ref<ObjectiveSequence> sequenceInstance;
}  // namespace

engine::Ref<ObjectiveSequence> ObjectiveSequence::Instance() {
    return sequenceInstance;
}

void ObjectiveSequence::SetInstance(engine::Ref<ObjectiveSequence> sequence) {
    sequenceInstance = std::move(sequence);
}

void ObjectiveSequence::Awake() {
    sequenceInstance = this;
}

void ObjectiveSequence::Start() {
    engine::Ref<WindowManager> manager = WindowManager::Instance();
    UiWindow* found = manager != nullptr ? manager->GetWindow(WindowNames::kObjective) : nullptr;
    window_ = dynamic_cast<ObjectiveWindow*>(found);
    if (window_ == nullptr)
        engine::Debug::LogError(std::string(kNoWindowText), this);
    // Advance raises the index before using it, so -1 makes the first objective number 0.
    currentIndex_ = -1;
    Advance(true);
}

void ObjectiveSequence::OnDisable() {
    StopAllCoroutines();
}

// With a first objective A stored as done and a second one B, Start's call takes A at index 0 and
// schedules a skip; the next frame's call moves to index 1, finishes A without notify and begins
// B.
void ObjectiveSequence::Advance(bool notify) {
    ++currentIndex_;
    // Null on the first call and after a null list entry, when there is nothing to finish.
    if (current_ != nullptr) {
        current_->Finish(notify);
        engine::Debug::Log(std::string(kFinishedText) + current_->gameObject().name(), this);
    }
    if (IsComplete()) {
        CloseWindow();
        return;
    }
    OpenWindow();
    TakeObjective(objectives[static_cast<std::size_t>(currentIndex_)]);
}

bool ObjectiveSequence::IsComplete() const {
    // The size is cast to int because the index can be -1; compared as unsigned, -1 would become a
    // huge number and the list would look complete.
    return currentIndex_ >= static_cast<int>(objectives.size());
}

void ObjectiveSequence::TakeObjective(const engine::Ref<Objective>& objective) {
    current_ = objective;
    if (objective == nullptr) {
        engine::Debug::LogError(
            "Objective sequence has no objective at " + std::to_string(currentIndex_) + "; it is passed over",
            this);
        StartCoroutine(SkipCurrent());
        return;
    }
    const bool done = objective->IsDone();
    engine::Debug::Log(std::string(kCheckedText) + objective->gameObject().name() + std::string(kDoneText) +
                           (done ? "true" : "false"),
                       this);
    if (done) {
        StartCoroutine(SkipCurrent());
        return;
    }
    // Remembered before Begin, which can call Advance and change currentIndex_.
    const int index = currentIndex_;
    objective->Begin();
    // An objective that completes in its Begin has already moved the sequence on to the next one,
    // whose text is showing.
    if (window_ != nullptr && currentIndex_ == index)
        window_->SetText(objective->objectiveText);
}

void ObjectiveSequence::OpenWindow() {
    if (window_ != nullptr && !window_->isOpen)
        window_->Open();
}

void ObjectiveSequence::CloseWindow() {
    if (window_ != nullptr)
        window_->Close();
}

engine::Coroutine ObjectiveSequence::SkipCurrent() {
    // The wait makes a run of done objectives take one frame each instead of nesting Advance calls
    // inside one another.
    co_await engine::NextFrame{};
    Advance(false);
}

void ObjectiveSequence::Reflect(engine::TypeBuilder<ObjectiveSequence>& type) {
    type.Field("objectives", &ObjectiveSequence::objectives).Method("Advance", &ObjectiveSequence::Advance);
}
ENGINE_REFLECTION(ObjectiveSequence);

}  // namespace brenloch
