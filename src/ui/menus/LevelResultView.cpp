/*
 * Fills one result row and passes its clicks on. ShowRecord stores the record it displays, and
 * RaiseClicked hands that stored copy to the listeners of clicked, so a click on a row without a
 * result carries an empty optional.
 */
#include "src/ui/menus/LevelResultView.h"

#include <algorithm>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/Button.h"

namespace brenloch {
namespace {

// Null entries are skipped, yet in icons they still use up a point of the score.
void SetResultObjectsActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object != nullptr)
            object->SetActive(active);
    }
}

}  // namespace

void LevelResultView::Reflect(engine::TypeBuilder<LevelResultView>& type) {
    type.Field("numberLabel", &LevelResultView::numberLabel)
        .Field("icons", &LevelResultView::icons)
        .Field("objectsWithoutRecord", &LevelResultView::objectsWithoutRecord)
        .Field("objectsWithRecord", &LevelResultView::objectsWithRecord)
        .Field("button", &LevelResultView::button);
}
ENGINE_REFLECTION(LevelResultView);

void LevelResultView::Awake() {
    listeners_.AddClick(button, ListenerSet::Calling(*this, &LevelResultView::RaiseClicked));
}

void LevelResultView::OnDestroy() {
    listeners_.RemoveAll();
}

void LevelResultView::SetNumber(int number) {
    if (numberLabel != nullptr)
        numberLabel->SetText(std::to_string(number));
}

void LevelResultView::ShowRecord(const std::optional<TaskRecord>& record) {
    record_ = record;
    SetResultObjectsActive(objectsWithoutRecord, !record);
    SetResultObjectsActive(objectsWithRecord, record.has_value());
    // All icons go off first, so a lower score than the one shown before leaves none of the old
    // ones visible.
    SetResultObjectsActive(icons, false);
    if (!record)
        return;
    engine::Debug::Log("Task result score: " + std::to_string(record->score), this);
    // With three icons, a score of 5 gives 3, 2 gives 2 and -1 gives 0, so the range below stays
    // inside the vector.
    const auto shown =
        static_cast<std::size_t>(std::clamp(record->score, 0, static_cast<std::int32_t>(icons.size())));
    SetResultObjectsActive({icons.begin(), icons.begin() + static_cast<std::ptrdiff_t>(shown)}, true);
}

void LevelResultView::RaiseClicked() {
    clicked.Invoke(record_);
}

}  // namespace brenloch
