#pragma once

#include <string>
#include <string_view>

#include "src/foundation/loading/services/IBuildSceneLoadingService.h"

namespace brenloch {

// Loads a scene of the build through the scene manager: Loading records with the load's own progress
// up to 0.9, then 0.9 before the activation and 1.0 after it. The background loading priority is low
// meanwhile. A path outside the build, or a scene that could not be read, raises std::runtime_error.
class BuildSceneLoadingService : public IBuildSceneLoadingService {
public:
    static constexpr std::string_view kNotInBuildPrefix = "The scene '";
    static constexpr std::string_view kNotInBuildSuffix = "' is not a scene of the build.";
    // Placeholders: the path, the elapsed milliseconds.
    static constexpr std::string_view kLoadTimingFormat = "Loading the build scene '{}' took {} ms.";
    static constexpr std::string_view kActivationTimingFormat = "Build scene '{}' activated in {} ms.";

    engine::Task<engine::Scene> Load(std::string path, engine::LoadSceneMode mode, ProgressSink* sink,
                                     engine::CancellationToken cancellation) override;
};

}  // namespace brenloch
