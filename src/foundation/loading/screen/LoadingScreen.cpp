/*
 * Runs two flows that do not wait for each other: OnEnable starts the version check and the scene
 * load, Start starts sending the stored records again. The load goes from CheckVersionThenLoad to
 * the DownloadAndLoad coroutine, which passes this object to the load loop as its sink, so
 * progress comes back through Report to the view. loadHandle and the two flags then carry the
 * result to ActivateLoadedScene. A missing panel, view, sound or version check is skipped, while a
 * missing scene reference is logged and ends the load.
 */
#include "src/foundation/loading/screen/LoadingScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/content/Addressables.h"
#include "platform/content/AssetReferenceField.h"
#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/app/ExceptionText.h"
#include "platform/core/async/OperationCanceledError.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/loading/screen/DownloadProgressView.h"
#include "src/foundation/loading/screen/RevealPanel.h"
#include "src/foundation/loading/services/AddressableSceneLoad.h"
#include "src/foundation/loading/services/SceneLoadLoop.h"
#include "src/foundation/loading/services/SceneLoadingService.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/version/VersionCheck.h"

namespace brenloch {
namespace {

// The format arrives as a run-time value, so fmt::runtime is needed; its placeholder is checked
// when the line is logged, not at compile time.
void LogCount(std::string_view format, std::size_t count) {
    engine::Debug::Log(fmt::format(fmt::runtime(format), count));
}

// Works on its own list: drops the checkpoints not reached, then sorts by level. The stable sort
// keeps the stored order within a level, so reached levels 3, 1, 3 come out as 1 and then both 3s
// in their old order.
std::vector<CheckpointRecord> ReachedCheckpointsByLevel() {
    std::vector<CheckpointRecord> reached = SaveStore::GetCheckpoints();
    std::erase_if(reached, [](const CheckpointRecord& record) { return !record.reached; });
    std::stable_sort(reached.begin(), reached.end(),
                     [](const CheckpointRecord& a, const CheckpointRecord& b) { return a.level < b.level; });
    return reached;
}

}  // namespace

void LoadingScreen::Reflect(engine::TypeBuilder<LoadingScreen>& type) {
    type.Field("clickSound", &LoadingScreen::clickSound)
        .Field("revealPanel", &LoadingScreen::revealPanel)
        .Field("progressView", &LoadingScreen::progressView)
        .Field("sceneReference", &LoadingScreen::sceneReference)
        .Field("versionCheck", &LoadingScreen::versionCheck)
        .Method("PlayClickSound", &LoadingScreen::PlayClickSound)
        .Method("ActivateLoadedScene", &LoadingScreen::ActivateLoadedScene);
}
ENGINE_REFLECTION(LoadingScreen);

void LoadingScreen::OnEnable() {
    CheckVersionThenLoad().Forget();
}

void LoadingScreen::Start() {
    SyncRecords().Forget();
    if (versionCheck != nullptr)
        updateRequiredHandle_ = versionCheck->UpdateRequired().Add(*this, &LoadingScreen::OnUpdateRequired);
}

void LoadingScreen::OnDestroy() {
    if (versionCheck != nullptr)
        versionCheck->UpdateRequired().Remove(updateRequiredHandle_);
}

void LoadingScreen::OnUpdateRequired() {
    if (revealPanel != nullptr)
        revealPanel->SetBusyVisible(false);
}

engine::Task<> LoadingScreen::CheckVersionThenLoad() {
    if (revealPanel != nullptr)
        revealPanel->SetBusyVisible(true);
    const bool passed = co_await CheckVersionAsync();
    // After a failed check neither Reveal nor the load runs, and the busy indicator stays up until
    // OnUpdateRequired hides it.
    if (!passed)
        co_return;
    if (revealPanel != nullptr)
        revealPanel->Reveal();
    StartCoroutine(DownloadAndLoad());
}

// A missing version check, or one that throws, counts as passed; only a check that finishes with
// false stops the load.
engine::Task<bool> LoadingScreen::CheckVersionAsync() {
    if (versionCheck == nullptr)
        co_return true;
    try {
        co_return co_await versionCheck->CheckAsync();
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), this);
    }
    co_return true;
}

engine::Coroutine LoadingScreen::DownloadAndLoad() {
    if (!sceneReference.RuntimeKeyIsValid()) {
        engine::Debug::LogError(kNoReferenceText, this);
        co_return;
    }
    AddressableSceneLoad load(sceneReference.RuntimeKey(), engine::LoadSceneMode::Single);
    // The view shows the download and the load; the activation waits for ActivateLoadedScene.
    SceneLoadLoop loop({.sink = this,
                        .reporting = SceneLoadLoop::Reporting::RunningOnly,
                        .finish = SceneLoadLoop::Finish::Hold});
    // Named before the wait, like every awaited temporary here (GCC 12 may destroy one twice).
    engine::Coroutine run = loop.Run<engine::Coroutine>(load);
    co_await std::move(run);
    loadHandle = load.handle();
    try {
        // Run leaves its failure in the loop and this call raises it. The return below keeps
        // sceneReady false, so ActivateLoadedScene goes on returning null.
        loop.ThrowIfFailed();
    } catch (const std::exception& failure) {
        engine::Debug::LogError(engine::ExceptionText::Describe(failure), this);
        co_return;
    }
    sceneReady = true;
    ActivateLoadedScene();
}

std::shared_ptr<engine::AsyncOperation> LoadingScreen::ActivateLoadedScene() {
    // DownloadAndLoad makes the first call right after setting sceneReady, so a later one, such as
    // through the reflected method, finds activationStarted set and gets null.
    if (!sceneReady || activationStarted)
        return nullptr;
    activationStarted = true;
    Report(LoadProgress(LoadPhase::Loading, 1.0f, 0, 0, std::nullopt));
    return loadHandle.Result().ActivateAsync();
}

void LoadingScreen::Report(const LoadProgress& progress) {
    if (progressView != nullptr)
        progressView->Show(progress);
}

void LoadingScreen::PlayClickSound() {
    if (clickSound != nullptr)
        clickSound->Play();
}

engine::Task<> LoadingScreen::SyncRecords() {
    try {
        // Bound to the end of the session and not to this object, so a change of scene does not
        // stop the sending.
        co_await SyncRecordsAsync(engine::Application::exitCancellationToken());
    } catch (const engine::OperationCanceledError&) {
        // The session ended; the records go again next time.
    }
}

// Uses no member: it outlives the loading screen's scene and ends with the session.
engine::Task<> LoadingScreen::SyncRecordsAsync(engine::CancellationToken cancellation) {
    engine::Debug::Log(kSyncStartText);

    const std::vector<CheckpointRecord> checkpoints = ReachedCheckpointsByLevel();
    LogCount(kCheckpointCountFormat, checkpoints.size());
    for (const CheckpointRecord& checkpoint : checkpoints) {
        SaveStore::UploadCheckpoint(checkpoint).Forget();
        // The pause follows the last record too, which keeps the gap between the lists: 3
        // checkpoints mean 30 s of pauses before the first task record goes out.
        co_await engine::Delay(kCheckpointPauseMilliseconds, cancellation);
    }

    const std::vector<TaskRecord> tasks = SaveStore::GetTaskRecords();
    // Counts the synced records too, though the loop skips those without a pause: 5 records with 3
    // synced log 5 but pause twice, 12 s in all.
    LogCount(kTaskCountFormat, tasks.size());
    for (const TaskRecord& task : tasks) {
        if (task.synced)
            continue;
        SaveStore::SaveTaskRecord(task.id.value_or(""), task);
        co_await engine::Delay(kRecordPauseMilliseconds, cancellation);
    }

    // A copy: the cached list may be replaced while this waits.
    const std::vector<ProgressEntry> entries = SaveStore::GetProgressEntries();
    LogCount(kProgressCountFormat, entries.size());
    for (const ProgressEntry& entry : entries) {
        SaveStore::SaveProgressEntry(entry);
        co_await engine::Delay(kRecordPauseMilliseconds, cancellation);
    }

    const std::vector<LevelRecord> levels = SaveStore::GetLevelRecords();
    LogCount(kLevelCountFormat, levels.size());
    for (const LevelRecord& level : levels) {
        SaveStore::UploadLevelRecord(level).Forget();
        co_await engine::Delay(kRecordPauseMilliseconds, cancellation);
    }
}

}  // namespace brenloch
