#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/AsyncOperationHandle.h"
#include "platform/core/async/Task.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/level/tasks/ILevelTasks.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace brenloch {

class InputReader;
class TaskZone;

// The level's owner of its task zones: keeps each zone locked, next or done from the saved task records,
// offers the task while the player stands in an unlocked zone, loads and opens the task content, and
// gives the player back when the content closes. The task's main-currency payment goes through the
// payment window.
class LevelTaskManager : public engine::MonoBehaviour, public ILevelTasks {
public:
    // A zone is finished for the all-done object from this score on.
    static constexpr int kFullScore = 3;
    static constexpr std::string_view kLoadingWindowName = SceneLoader::kLoadingWindowName;
    // The name the payment window registers under (its class name).
    static constexpr std::string_view kPaymentWindowName = "PaymentWindow";
    // The level's music sound.
    static constexpr std::string_view kLevelSoundName = "Music";
    static constexpr float kStartDelaySeconds = 2.0f;
    static constexpr float kCloseDelaySeconds = 3.0f;
    static constexpr float kRestartDelaySeconds = 3.0f;
    static constexpr float kReopenDelaySeconds = 0.1f;
    static constexpr int kLoadingWindowFrames = 3;
    static constexpr std::string_view kNoContentPrefix = "Task zone of ";
    static constexpr std::string_view kNoContentSuffix = " has no valid task content";
    static constexpr std::string_view kZoneLeftBeforeStart =
        ": the player left the task zone before the task opened";
    static constexpr std::string_view kLoadFailedFormat = "{}: loading the task content failed: {}";
    static constexpr std::string_view kClosingText = "Closing the task";

    ENGINE_REFLECTED(LevelTaskManager);

    static engine::Ref<LevelTaskManager> Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Recomputes every zone's state from the saved task records; with announce, zones that turn done
    // raise their completed events.
    void Refresh(bool announce);
    void OnTaskRecordsChanged();
    void OnZoneEntered(TaskZone& zone);
    void OnZoneExited(TaskZone& zone);
    // Offers or withdraws the task of the current zone: the two actions, the zone's marker, the HUD task
    // prompt and, when withdrawn, the payment window.
    void SetPromptsActive(bool show);
    TaskZone* FindZoneByKey(std::string_view key) const;
    void SetZoneState(TaskZone& zone, int state);
    bool CanAfford() const override;
    bool TryPay() override;
    std::optional<engine::Vector3> ReachableTaskPosition(std::string_view key) const override;
    void ShowHoldProgress(const engine::AsyncOperationHandleBase& handle);
    void RequestStart();
    void OpenTaskWindow();
    engine::Task<void> OpenTaskAsync(bool loadingWindow);
    void CloseTaskDelayed();
    void CloseTask();
    void RestartTask();

    bool busy() const { return busy_; }
    bool promptsShown() const { return promptsShown_; }
    bool startRequested() const { return startRequested_; }
    TaskZone* currentZone() const;
    const engine::Ref<engine::Transform>& contentRoot() const { return contentRoot_; }
    const engine::AsyncOperationHandle<engine::Ref<engine::GameObject>>& contentHandle() const {
        return contentHandle_;
    }

    engine::Ref<engine::GameObject> allDoneObject;
    engine::InputActionProperty startAction;
    engine::InputActionProperty windowAction;
    engine::Ref<engine::Component> costAnchor;
    engine::Ref<engine::Transform> contentAnchor;
    int price = 0;
    bool firstZoneStartsNext = true;
    std::vector<engine::Ref<TaskZone>> zones;
    engine::Ref<engine::Component> playerVisual;

private:
    // A start that opens no task: not busy any more, and the loading window it opened closed.
    void CancelStart(bool loadingWindow);
    engine::Task<engine::Ref<engine::GameObject>> LoadTaskContentAsync();
    engine::Task<void> ShowProgressAsync(
        engine::AsyncOperationHandle<engine::Ref<engine::GameObject>> handle);
    void WireContentButtons();
    void ReleaseContentHandle();
    void DestroyContent();
    void SetPlayerShown(bool shown);
    void OpenWindow(std::string_view name) const;
    void CloseWindow(std::string_view name) const;
    void SubscribeHudButtons();
    void UnsubscribeHudButtons();

    bool promptsShown_ = false;
    bool busy_ = false;
    bool startRequested_ = false;
    engine::AsyncOperationHandle<engine::Ref<engine::GameObject>> contentHandle_;
    engine::Ref<TaskZone> currentZone_;
    engine::Ref<engine::Transform> contentRoot_;
    engine::Ref<InputReader> inputReader_;
    engine::MulticastEvent<>::HandlerId recordsHandler_ = 0;
    bool subscribedToRecords_ = false;
    engine::InputActionEvent::Handle startHandle_ = 0;
    engine::InputActionEvent::Handle windowHandle_ = 0;
    engine::MulticastEvent<>::HandlerId taskButtonHandler_ = 0;
    engine::MulticastEvent<>::HandlerId secondButtonHandler_ = 0;
};

}  // namespace brenloch
