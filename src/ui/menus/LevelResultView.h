#pragma once

#include <optional>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/save/records/TaskRecord.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class Button;
class GameObject;
class TMP_Text;
}  // namespace engine

namespace brenloch {

// One row of a level's task results: the task's number, one icon per point of its score, and what to show
// with or without a stored result. A click on its button raises clicked with the shown record.
class LevelResultView : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(LevelResultView);

    void Awake() override;
    void OnDestroy() override;

    void SetNumber(int number);
    // Without a record every icon is hidden; with one, the first `score` icons show (all of them when the
    // score is above the icon count).
    void ShowRecord(const std::optional<TaskRecord>& record);

    const std::optional<TaskRecord>& record() const { return record_; }

    engine::Ref<engine::TMP_Text> numberLabel;
    std::vector<engine::Ref<engine::GameObject>> icons;
    std::vector<engine::Ref<engine::GameObject>> objectsWithoutRecord;
    std::vector<engine::Ref<engine::GameObject>> objectsWithRecord;
    engine::Ref<engine::Button> button;
    engine::MulticastEvent<const std::optional<TaskRecord>&> clicked;

private:
    void RaiseClicked();

    std::optional<TaskRecord> record_;
    ListenerSet listeners_;
};

}  // namespace brenloch
