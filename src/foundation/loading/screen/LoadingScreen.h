#pragma once

#include <memory>
#include <string_view>

#include "platform/content/AssetReference.h"
#include "platform/content/AsyncOperationHandle.h"
#include "platform/content/SceneInstance.h"
#include "platform/core/async/AsyncOperation.h"
#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/Coroutine.h"
#include "platform/core/async/Task.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/loading/progress/ProgressSink.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace brenloch {

class DownloadProgressView;
class RevealPanel;
class VersionCheck;

// The scene between start and game: checks the version, then downloads what the target scene still
// needs, loads it with activation held back and activates it, showing progress on the way. For the
// whole session it also sends the stored records to the backend again, one at a time with pauses.
class LoadingScreen : public engine::MonoBehaviour, public ProgressSink {
public:
    static constexpr std::string_view kNoReferenceText = "The loading screen has no scene to load.";
    static constexpr std::string_view kSyncStartText = "Sending the stored records to the backend again.";
    // The list's size.
    static constexpr std::string_view kCheckpointCountFormat = "Reached checkpoints to send: {}";
    static constexpr std::string_view kTaskCountFormat = "Task records: {}";
    static constexpr std::string_view kProgressCountFormat = "Progress entries to send: {}";
    static constexpr std::string_view kLevelCountFormat = "Level records to send: {}";
    // Pauses after each record sent: the backend sees at most one checkpoint every 10 s and one other
    // record every 6 s.
    static constexpr int kCheckpointPauseMilliseconds = 10000;
    static constexpr int kRecordPauseMilliseconds = 6000;

    ENGINE_REFLECTED(LoadingScreen);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void Report(const LoadProgress& progress) override;
    // The activation of the loaded scene; none before the scene is ready and after the first call.
    std::shared_ptr<engine::AsyncOperation> ActivateLoadedScene();
    void PlayClickSound();

    engine::Ref<engine::AudioSource> clickSound;
    engine::Ref<RevealPanel> revealPanel;
    engine::Ref<DownloadProgressView> progressView;
    engine::AssetReference sceneReference;
    engine::Ref<VersionCheck> versionCheck;
    engine::AsyncOperationHandle<engine::SceneInstance> loadHandle;
    bool sceneReady = false;
    bool activationStarted = false;

private:
    engine::Task<> CheckVersionThenLoad();
    engine::Task<bool> CheckVersionAsync();
    engine::Coroutine DownloadAndLoad();
    engine::Task<> SyncRecords();
    engine::Task<> SyncRecordsAsync(engine::CancellationToken cancellation);
    void OnUpdateRequired();

    engine::MulticastEvent<>::HandlerId updateRequiredHandle_ = 0;
};

}  // namespace brenloch
