#pragma once

#include <string_view>
#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

class Objective;
class ObjectiveWindow;

// The level's sequencer: begins its objectives one at a time and shows the current one's text in the
// HUD's objective window. An objective the save store records as done is not begun: it is finished
// without notify one frame later and the next one is taken. The window closes when the list is done.
// Without an objective window the objectives still run; that is logged once at start.
class ObjectiveSequence : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ObjectiveSequence);

    static constexpr std::string_view kFinishedText = "Objective finished: ";
    static constexpr std::string_view kCheckedText = "Objective ";
    static constexpr std::string_view kDoneText = " done: ";
    static constexpr std::string_view kNoWindowText =
        "Objective sequence found no objective window; the objectives run without one";

    // The sequence that woke up last.
    static engine::Ref<ObjectiveSequence> Instance();
    static void SetInstance(engine::Ref<ObjectiveSequence> sequence);

    void Awake() override;
    void Start() override;
    // A pending skip is dropped.
    void OnDisable() override;

    // Finishes the current objective with notify and takes the next one; past the last, closes the window.
    void Advance(bool notify);
    bool IsComplete() const;

    int currentIndex() const { return currentIndex_; }
    engine::Ref<Objective> currentObjective() const { return current_; }
    void SetCurrentObjective(engine::Ref<Objective> objective) { current_ = std::move(objective); }

    std::vector<engine::Ref<Objective>> objectives;

private:
    void TakeObjective(const engine::Ref<Objective>& objective);
    void OpenWindow();
    void CloseWindow();
    engine::Coroutine SkipCurrent();

    int currentIndex_ = -1;
    engine::Ref<ObjectiveWindow> window_;
    engine::Ref<Objective> current_;
};

}  // namespace brenloch
