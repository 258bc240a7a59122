#pragma once

#include <string>
#include <string_view>

#include "src/foundation/loading/services/ISceneLoadingService.h"

namespace brenloch {

// Loads a scene of the content system: downloads whatever of the key is missing (Downloading
// records with byte counts), loads the scene with activation held back (Loading, 0 up to 0.9), then
// activates it (1.0). The background loading priority is high for the load and the activation.
class SceneLoadingService : public ISceneLoadingService {
public:
    static constexpr std::string_view kDownloadFailurePrefix = "Downloading the content of '";
    static constexpr std::string_view kLoadFailurePrefix = "Loading the scene '";
    static constexpr std::string_view kFailureSuffix = "' failed.";
    // Placeholders: the key, the elapsed milliseconds.
    static constexpr std::string_view kLoadTimingFormat = "Loading the scene '{}' took {} ms.";
    static constexpr std::string_view kActivationTimingFormat = "Scene '{}' activated in {} ms.";
    static constexpr int kLoadPriority = 100;
    // Of a load: at most this much before the activation, 1 once the scene is active.
    static constexpr float kLoadedProgress = 0.9f;

    engine::Task<engine::SceneInstance> Load(std::string key, engine::LoadSceneMode mode, ProgressSink* sink,
                                             engine::CancellationToken cancellation) override;

    // Downloads the key's missing content, reporting the byte counts every frame. A failed download
    // raises std::runtime_error with the content system's error nested; the handle is always released.
    static engine::Task<> DownloadDependencies(std::string key, ProgressSink* sink,
                                               engine::CancellationToken cancellation);
};

}  // namespace brenloch
