/*
 * Takes a level's tasks from zone states to opened content and back. Saved records decide the zone
 * states; entering an unlocked zone makes it current and turns the prompts on. A start request
 * waits as a flag until Update accepts it, and after a delay OpenTaskAsync loads, instantiates and
 * wires the content of the current zone. The content's buttons then lead to CloseTask or
 * RestartTask. The steps share busy_, which makes Update ignore start requests, and contentRoot_
 * and contentHandle_, which hold the live copy and the load it came from.
 */
#include "src/gameplay/tasks/LevelTaskManager.h"

#include <fmt/format.h>

#include "platform/content/Addressables.h"
#include "platform/core/app/Debug.h"
#include "platform/core/app/ExceptionText.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/Button.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/HoldProgressWidget.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/gameplay/pickups/ResourceCost.h"
#include "src/gameplay/tasks/ChecklistAction.h"
#include "src/gameplay/tasks/ChecklistItem.h"
#include "src/gameplay/tasks/TaskZone.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/input/InputReader.h"
#include "src/player/joystick/HoldButton.h"
#include "src/ui/windows/ActionSwitch.h"

namespace brenloch {

engine::Ref<LevelTaskManager> LevelTaskManager::Instance() {
    return engine::RefCast<LevelTaskManager>(Current());
}

void LevelTaskManager::Awake() {
    SetCurrent(*this);
    // Made here only: once a disable removed it, an enable refreshes without subscribing again.
    recordsHandler_ = SaveStore::TaskRecordsChanged.Add(*this, &LevelTaskManager::OnTaskRecordsChanged);
    subscribedToRecords_ = true;
}

void LevelTaskManager::OnEnable() {
    // Silent, so that zones already done in the save do not raise their completed events when the
    // level opens.
    Refresh(false);
    if (engine::InputAction* action = startAction.action())
        startHandle_ = action->performed().Add(*this, [this](const auto&) { RequestStart(); });
    if (engine::InputAction* action = windowAction.action())
        windowHandle_ = action->performed().Add(*this, [this](const auto&) { OpenTaskWindow(); });
    auto body = PlayerBody::Instance();
    if (body != nullptr) {
        inputReader_ = body->inputReader;
        // A visual assigned in the scene takes precedence over the one of the player's body.
        if (playerVisual == nullptr)
            playerVisual = body->visualObject;
    }
    SubscribeHudButtons();
}

void LevelTaskManager::OnDisable() {
    if (engine::InputAction* action = startAction.action())
        action->performed().Remove(startHandle_);
    if (engine::InputAction* action = windowAction.action())
        action->performed().Remove(windowHandle_);
    if (subscribedToRecords_)
        SaveStore::TaskRecordsChanged.Remove(recordsHandler_);
    subscribedToRecords_ = false;
    UnsubscribeHudButtons();
}

void LevelTaskManager::OnDestroy() {
    // OnDisable may have removed the handler already; the flag keeps it from being removed a
    // second time.
    if (subscribedToRecords_)
        SaveStore::TaskRecordsChanged.Remove(recordsHandler_);
    subscribedToRecords_ = false;
}

void LevelTaskManager::SubscribeHudButtons() {
    auto references = SceneReferences::Instance();
    if (references == nullptr)
        return;
    if (references->taskButton != nullptr)
        taskButtonHandler_ = references->taskButton->onReleased.Add(*this, [this] { OpenTaskWindow(); });
    if (references->button7 != nullptr)
        secondButtonHandler_ = references->button7->onReleased.Add(*this, [this] { OpenTaskWindow(); });
}

void LevelTaskManager::UnsubscribeHudButtons() {
    auto references = SceneReferences::Instance();
    if (references == nullptr)
        return;
    if (references->taskButton != nullptr)
        references->taskButton->onReleased.Remove(taskButtonHandler_);
    if (references->button7 != nullptr)
        references->button7->onReleased.Remove(secondButtonHandler_);
}

void LevelTaskManager::Update() {
    // The flag is cleared only when a start is accepted, so a request made while a panel is open
    // waits for the panel to close instead of being lost.
    if (!promptsShown_ || busy_ || !startRequested_)
        return;
    auto modes = UiModeController::Instance();
    if (modes != nullptr && modes->IsPanelOpen())
        return;
    // Set before the delay, so that the Updates running during those two seconds cannot schedule a
    // second opening.
    busy_ = true;
    startRequested_ = false;
    OpenWindow(kLoadingWindowName);
    // The reference is tested when the delay ends, because the manager may have been destroyed in
    // the meantime, for example by a scene change.
    engine::Tweens::DelayedCall(kStartDelaySeconds, {*this, [self = engine::Ref<LevelTaskManager>(*this)] {
                                                         if (self != nullptr)
                                                             self->OpenTaskAsync(true).Forget();
                                                     }});
}

// Walks the zones in order, with mayBeNext telling whether a zone without a record can still be
// the next one. With four zones and records for 0 and 1, the states become done, done, next,
// locked. A later record opens the way again: records for 0 and 2 give done, next, done, next.
void LevelTaskManager::Refresh(bool announce) {
    const auto records = SaveStore::GetTaskRecordsById();
    const int level = SceneLoader::ActiveLevelNumber("LevelTaskManager");
    bool allDone = true;
    bool mayBeNext = true;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const std::string key = BuildTaskKey(level, static_cast<int>(i));
        TaskZone* zone = zones[i].get();
        // An empty slot still uses up its index, so the keys of the zones after it do not shift.
        // It keeps the all-done object off and leaves mayBeNext as it was.
        if (zone == nullptr) {
            allDone = false;
            continue;
        }
        zone->SetKey(key);
        const auto record = records.find(key);
        if (record != records.end()) {
            zone->SetState(TaskZone::kDone, announce);
            // Any record makes the zone done, but the all-done object also needs a full score: a
            // record with score 2 gives a done zone and keeps the object hidden.
            allDone = allDone && record->second.score >= kFullScore;
            mayBeNext = true;
        } else if (mayBeNext) {
            // Only zone 0 can be held back here, and it still uses up the turn: with no records
            // and firstZoneStartsNext off, zone 0 is locked and so are the zones after it.
            zone->SetState(i == 0 && !firstZoneStartsNext ? TaskZone::kLocked : TaskZone::kNext, announce);
            allDone = false;
            mayBeNext = false;
        } else {
            zone->SetState(TaskZone::kLocked, announce);
            allDone = false;
        }
        // The prompts depend on whether the zone is done, so they are worked out again when the
        // zone the player stands in has been refreshed.
        if (currentZone_ != nullptr && currentZone_->key() == key)
            SetPromptsActive(true);
    }
    // An empty zone list leaves allDone true and shows the object.
    if (allDoneObject != nullptr)
        allDoneObject->SetActive(allDone);
}

void LevelTaskManager::OnTaskRecordsChanged() {
    Refresh(true);
}

void LevelTaskManager::OnZoneEntered(TaskZone& zone) {
    if (zone.state() == TaskZone::kLocked)
        return;
    currentZone_ = engine::Ref<TaskZone>(zone);
    SetPromptsActive(true);
}

void LevelTaskManager::OnZoneExited(TaskZone& zone) {
    // A zone that was locked on entry did not become current, so leaving it must not withdraw the
    // prompts of another zone.
    if (zone.state() == TaskZone::kLocked)
        return;
    // The prompts go first, because SetPromptsActive needs currentZone_ to hide the zone's marker.
    SetPromptsActive(false);
    currentZone_ = nullptr;
}

void LevelTaskManager::SetPromptsActive(bool show) {
    auto references = SceneReferences::Instance();
    if (show) {
        if (currentZone_ == nullptr)
            return;
        const bool done = currentZone_->state() == TaskZone::kDone;
        // A done zone can be started again but has nothing left to pay, so the payment window's
        // action and the HUD prompt go off while the start action stays on.
        SetActionEnabled(windowAction, !done);
        SetActionEnabled(startAction, true);
        currentZone_->SetMarkerVisible(true);
        promptsShown_ = true;
        if (references != nullptr)
            references->SetTaskPromptVisible(!done);
        return;
    }
    SetActionEnabled(windowAction, false);
    SetActionEnabled(startAction, false);
    promptsShown_ = false;
    if (references != nullptr)
        references->SetTaskPromptVisible(false);
    if (currentZone_ != nullptr)
        currentZone_->SetMarkerVisible(false);
    CloseWindow(kPaymentWindowName);
}

TaskZone* LevelTaskManager::FindZoneByKey(std::string_view key) const {
    for (const auto& zone : zones) {
        if (zone != nullptr && zone->key() == key)
            return zone.get();
    }
    return nullptr;
}

void LevelTaskManager::SetZoneState(TaskZone& zone, int state) {
    zone.SetState(state, true);
}

// Gives no position for an unknown key or a locked zone, so callers get a place only for a task
// the player can open.
std::optional<engine::Vector3> LevelTaskManager::ReachableTaskPosition(std::string_view key) const {
    const TaskZone* zone = FindZoneByKey(key);
    if (zone == nullptr || (zone->state() != TaskZone::kNext && zone->state() != TaskZone::kDone))
        return std::nullopt;
    return zone->transform().position();
}

bool LevelTaskManager::CanAfford() const {
    return ResourceCost::CanAfford(costAnchor.get(), price);
}

// Charges only for a zone that is next; without a current zone, or with a done one, nothing is
// spent and the result is false. The prompts are then worked out again from the zone's state,
// whether or not the payment went through.
bool LevelTaskManager::TryPay() {
    bool paid = false;
    if (currentZone_ != nullptr && currentZone_->state() == TaskZone::kNext)
        paid = ResourceCost::TrySpend(costAnchor.get(), currentZone_->key(), price);
    SetPromptsActive(true);
    return paid;
}

void LevelTaskManager::ShowHoldProgress(const engine::AsyncOperationHandleBase& handle) {
    auto windows = WindowManager::Instance();
    if (windows != nullptr && windows->holdProgress != nullptr)
        windows->holdProgress->SetProgress(handle.PercentComplete());
}

// Only notes the wish to start. Input action and scene calls thus both pass the same checks in
// Update for prompts, a running task and an open panel.
void LevelTaskManager::RequestStart() {
    startRequested_ = true;
}

void LevelTaskManager::OpenTaskWindow() {
    OpenWindow(kPaymentWindowName);
}

engine::Task<void> LevelTaskManager::OpenTaskAsync(bool loadingWindow) {
    // Copied before the first wait, because currentZone_ can change or be cleared during the load,
    // while the rest of this method must keep to the zone it began with.
    const engine::Ref<TaskZone> zone = currentZone_;
    if (zone == nullptr) {
        engine::Debug::Log(std::string(name()) + std::string(kZoneLeftBeforeStart), this);
        CancelStart(loadingWindow);
        co_return;
    }
    if (!zone->taskContent.RuntimeKeyIsValid()) {
        engine::Debug::LogError(std::string(kNoContentPrefix) + name() + std::string(kNoContentSuffix), this);
        CancelStart(loadingWindow);
        co_return;
    }
    const engine::Ref<engine::GameObject> prefab = co_await LoadTaskContentAsync();
    // Up to here neither the player nor the UI mode has been touched, so a failed load has only
    // the busy flag and the loading window to undo.
    if (prefab == nullptr) {
        CancelStart(loadingWindow);
        co_return;
    }
    if (auto modes = UiModeController::Instance())
        modes->EnterUiMode();
    SetPlayerShown(false);
    if (inputReader_ != nullptr)
        inputReader_->DisableActions();
    // Set again because RestartTask clears it before it calls this method.
    busy_ = true;
    const engine::Vector3 position =
        contentAnchor != nullptr ? contentAnchor->position() : transform().position();
    auto content = engine::Object::Instantiate(*prefab, position, engine::Quaternion::identity());
    contentRoot_ = engine::Ref<engine::Transform>(content->transform());
    // Searches below contentRoot_, so it has to follow the instantiation. Each new copy needs its
    // own wiring.
    WireContentButtons();
    StopSound(kLevelSoundName);
    // Tested again, since the zone may have been destroyed while the content was loading.
    if (zone != nullptr)
        zone->SetCollectedHidden(true);
    if (!loadingWindow)
        co_return;
    // Leaves the loading window over the content for its first three frames.
    for (int frame = 0; frame < kLoadingWindowFrames; ++frame)
        co_await engine::NextFrame{};
    CloseWindow(kLoadingWindowName);
}

void LevelTaskManager::CancelStart(bool loadingWindow) {
    busy_ = false;
    if (loadingWindow)
        CloseWindow(kLoadingWindowName);
}

engine::Task<engine::Ref<engine::GameObject>> LevelTaskManager::LoadTaskContentAsync() {
    if (auto windows = WindowManager::Instance())
        windows->BeginHoldProgress();
    // A restart loads a fresh copy; the copy it replaces lets go of its load first.
    ReleaseContentHandle();
    const auto handle =
        engine::Addressables::LoadAssetAsync<engine::GameObject>(currentZone_->taskContent.RuntimeKey());
    // Stored before the wait, so that a close or a newer load can release it even while it is
    // still running.
    contentHandle_ = handle;
    // Runs alongside the wait below and only feeds the progress display; the result of the load
    // does not depend on it.
    ShowProgressAsync(handle).Forget();
    co_await handle;
    if (handle.Status() == engine::AsyncOperationStatus::Succeeded && handle.Result() != nullptr)
        co_return handle.Result();
    // A load can succeed and still yield no prefab; there may then be no exception to describe.
    const std::string failure = handle.OperationException() != nullptr
                                    ? engine::ExceptionText::Describe(handle.OperationException())
                                    : std::string("no prefab");
    engine::Debug::LogError(fmt::format(fmt::runtime(kLoadFailedFormat), name(), failure), this);
    ReleaseContentHandle();
    co_return nullptr;
}

// Takes the handle by value, since the coroutine runs on independently of its caller. Validity is
// tested in each round because the handle may be released between two frames.
engine::Task<void> LevelTaskManager::ShowProgressAsync(
    engine::AsyncOperationHandle<engine::Ref<engine::GameObject>> handle) {
    while (handle.IsValid() && !handle.isDone()) {
        ShowHoldProgress(handle);
        co_await engine::NextFrame{};
    }
    // The loop stops as soon as the load is done, so the final percentage has to be shown once
    // more here.
    if (handle.IsValid() && handle.Status() == engine::AsyncOperationStatus::Succeeded)
        ShowHoldProgress(handle);
}

void LevelTaskManager::WireContentButtons() {
    for (auto& action : contentRoot_->gameObject().GetComponentsInChildren<ChecklistAction>(true)) {
        action->CacheButton();
        if (action->button == nullptr)
            continue;
        // Earlier listeners are dropped first, so a button that already had some runs one restart
        // for each click.
        action->button->onClick().RemoveAllListeners();
        action->button->onClick().AddListener(*this, [this] { RestartTask(); });
    }
    for (auto& item : contentRoot_->gameObject().GetComponentsInChildren<ChecklistItem>(true)) {
        item->CacheButton();
        if (item->button == nullptr)
            continue;
        item->button->onClick().RemoveAllListeners();
        item->button->onClick().AddListener(*this, [this] { CloseTaskDelayed(); });
    }
}

// The content stays alive and busy_ stays set during the three-second delay; CloseTask does the
// actual teardown behind the loading window.
void LevelTaskManager::CloseTaskDelayed() {
    engine::Debug::Log(std::string(kClosingText));
    OpenWindow(kLoadingWindowName);
    if (const engine::Ref<WindowManager> windows = WindowManager::Instance())
        windows->EndHoldProgress();
    engine::Tweens::DelayedCall(kCloseDelaySeconds, {*this, [self = engine::Ref<LevelTaskManager>(*this)] {
                                                         if (self != nullptr)
                                                             self->CloseTask();
                                                     }});
}

void LevelTaskManager::CloseTask() {
    if (auto modes = UiModeController::Instance())
        modes->ExitUiMode();
    busy_ = false;
    // The copy goes before the load it was made from, as it may still use assets which that handle
    // keeps in memory.
    DestroyContent();
    ReleaseContentHandle();
    if (inputReader_ != nullptr)
        inputReader_->EnableActions();
    PlaySoundAt(kLevelSoundName, engine::Vector3());
    SetPlayerShown(true);
    CloseWindow(kLoadingWindowName);
    // Destroys what was hidden when the task opened; it does not bring those objects back.
    if (currentZone_ != nullptr)
        currentZone_->SetCollectedHidden(false);
    // Returns time to normal speed, whatever scale was set while the task was open.
    engine::Time::SetTimeScale(1.0f);
}

// Chains two delays: the old copy is destroyed 3 s after the click and the task reopens 0.1 s
// later, about 3.1 s in all. The player stays hidden and the UI mode stays on throughout.
void LevelTaskManager::RestartTask() {
    OpenWindow(kLoadingWindowName);
    if (auto windows = WindowManager::Instance())
        windows->BeginHoldProgress();
    engine::Tweens::DelayedCall(kRestartDelaySeconds, {*this, [self = engine::Ref<LevelTaskManager>(*this)] {
                                                           if (self == nullptr)
                                                               return;
                                                           // Only the copy goes here; its load handle is kept
                                                           // until LoadTaskContentAsync releases it before
                                                           // loading anew.
                                                           self->DestroyContent();
                                                           engine::Tweens::DelayedCall(
                                                               kReopenDelaySeconds,
                                                               {*self, [self] {
                                                                    if (self == nullptr)
                                                                        return;
                                                                    self->busy_ = false;
                                                                    self->OpenTaskAsync(true).Forget();
                                                                }});
                                                       }});
}

TaskZone* LevelTaskManager::currentZone() const {
    return currentZone_.get();
}

// The handle is reset after the release, so a second call finds it invalid and does not release
// the same load twice.
void LevelTaskManager::ReleaseContentHandle() {
    if (contentHandle_.IsValid())
        engine::Addressables::Release(contentHandle_);
    contentHandle_ = {};
}

// Clearing the root makes a repeated call do nothing, which matters when a close and a restart
// both reach this point.
void LevelTaskManager::DestroyContent() {
    if (contentRoot_ != nullptr)
        engine::Object::Destroy(contentRoot_->gameObject());
    contentRoot_ = nullptr;
}

void LevelTaskManager::SetPlayerShown(bool shown) {
    if (playerVisual != nullptr)
        playerVisual->gameObject().SetActive(shown);
    if (auto body = PlayerBody::Instance())
        body->gameObject().SetActive(shown);
}

// Without a window manager the request is dropped, and the task flow carries on without its
// windows.
void LevelTaskManager::OpenWindow(std::string_view name) const {
    if (auto windows = WindowManager::Instance())
        windows->Open(name);
}

void LevelTaskManager::CloseWindow(std::string_view name) const {
    if (auto windows = WindowManager::Instance())
        windows->Close(name);
}

void LevelTaskManager::Reflect(engine::TypeBuilder<LevelTaskManager>& type) {
    type.Field("allDoneObject", &LevelTaskManager::allDoneObject)
        .Field("startAction", &LevelTaskManager::startAction)
        .Field("windowAction", &LevelTaskManager::windowAction)
        .Field("costAnchor", &LevelTaskManager::costAnchor)
        .Field("contentAnchor", &LevelTaskManager::contentAnchor)
        .Field("price", &LevelTaskManager::price)
        .Field("firstZoneStartsNext", &LevelTaskManager::firstZoneStartsNext)
        .Field("zones", &LevelTaskManager::zones)
        .Field("playerVisual", &LevelTaskManager::playerVisual)
        .Method("OpenTaskWindow", &LevelTaskManager::OpenTaskWindow)
        .Method("RequestStart", &LevelTaskManager::RequestStart);
}
ENGINE_REFLECTION(LevelTaskManager);

}  // namespace brenloch
