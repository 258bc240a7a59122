/*
 * Holds the begin and finish steps of one objective and its link to the save store and the
 * sequence. Completion goes round through the sequence: CompleteStep calls AdvanceSequence, the
 * sequence's Advance calls Finish on its current objective, and Finish stores the done entry.
 */
#include "src/gameplay/objectives/Objective.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/Component.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/save/SaveStore.h"
#include "src/gameplay/objectives/ObjectiveSequence.h"

namespace brenloch {

void Objective::Begin() {
    ShowIndicator(true);
    // Set before beginEvent, so a listener that completes the objective at once leaves active_
    // false through Finish instead of having it set back to true here.
    active_ = true;
    beginEvent.Invoke();
}

void Objective::Finish(bool notify) {
    ShowIndicator(false);
    active_ = false;
    // The sequence passes false when it skips an objective, whose entry is then not written again;
    // finishEvent is raised in both cases.
    if (notify)
        SaveDone();
    finishEvent.Invoke();
}

void Objective::CompleteStep() {
    AdvanceSequence();
}

void Objective::AdvanceSequence() {
    // Call this from the running objective, because Advance finishes whichever one the sequence
    // holds as current.
    if (engine::Ref<ObjectiveSequence> sequence = ObjectiveSequence::Instance())
        sequence->Advance(true);
    else
        engine::Debug::LogError("Objective '" + identifier + "' completed without an objective sequence",
                                this);
}

bool Objective::IsDone() const {
    const auto entry = SaveStore::FindProgressEntry(identifier);
    // A missing entry and an entry not marked done both count as not done.
    return entry.has_value() && entry->done;
}

void Objective::SaveDone() {
    // Stored at once; the upload runs in the background.
    SaveStore::SaveProgressEntry(ProgressEntry{identifier, true});
}

void Objective::ShowIndicator(bool shown) {
    if (indicator != nullptr)
        indicator->gameObject().SetActive(shown);
}

void Objective::Reflect(engine::TypeBuilder<Objective>& type) {
    type.Field("identifier", &Objective::identifier)
        .Field("objectiveText", &Objective::objectiveText)
        .Field("indicator", &Objective::indicator)
        .Field("beginEvent", &Objective::beginEvent)
        .Field("finishEvent", &Objective::finishEvent)
        .Method("SaveDone", &Objective::SaveDone);
}
ENGINE_REFLECTION(Objective);

}  // namespace brenloch
