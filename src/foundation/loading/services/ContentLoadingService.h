#pragma once

#include <memory>
#include <string_view>

#include "src/foundation/loading/services/IBuildSceneLoadingService.h"
#include "src/foundation/loading/services/IContentLoadingService.h"
#include "src/foundation/loading/services/ISceneLoadingService.h"

namespace brenloch {

// Loads a request through the content system when its reference is valid, else the build scene at
// its address; a request with neither raises std::runtime_error naming its label.
class ContentLoadingService : public IContentLoadingService {
public:
    static constexpr const char* kSceneServiceArgument = "sceneService";
    static constexpr const char* kBuildSceneServiceArgument = "buildSceneService";
    static constexpr const char* kRequestArgument = "request";
    static constexpr std::string_view kMissingSourcePrefix = "The content request '";
    static constexpr std::string_view kMissingSourceSuffix =
        "' has neither a valid reference nor an address.";

    // Throws ArgumentNullError naming the parameter when either service is null.
    ContentLoadingService(std::shared_ptr<ISceneLoadingService> sceneService,
                          std::shared_ptr<IBuildSceneLoadingService> buildSceneService);

    // A null request fails the task with ArgumentNullError.
    engine::Task<std::shared_ptr<IContentHandle>> Load(const ContentRequest* request, ProgressSink* sink,
                                                       engine::CancellationToken cancellation) override;

private:
    std::shared_ptr<ISceneLoadingService> sceneService_;
    std::shared_ptr<IBuildSceneLoadingService> buildSceneService_;
};

}  // namespace brenloch
