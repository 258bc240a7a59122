#pragma once

#include <memory>
#include <vector>

#include "platform/core/async/Task.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/loading/screen/LoadingOverlay.h"
#include "src/foundation/loading/services/ContentRequest.h"
#include "src/foundation/loading/services/IContentHandle.h"
#include "src/foundation/loading/services/IContentLoadingService.h"

namespace brenloch {

// Loads a list of scenes (additively, one after the other) behind a loading overlay, each request
// filling its own slice of the overlay's progress bar, optionally with the time scale held at 0.
// One successful run loads the list; UnloadAll takes it back so it can run again.
class ContentLoader : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ContentLoader);

    void Awake() override;
    void Start() override;

    // Does nothing while running or once loaded. Destroying the loader cancels the run quietly (no
    // completion); any other error reaches the caller. Running flag and time scale are always restored.
    engine::Task<> Run();
    // Loads every request in order and keeps their handles; the request's label is the progress message.
    engine::Task<> LoadAll();
    // Unloads the loaded content, last first, and allows a new run.
    engine::Task<> UnloadAll();

    bool isLoaded() const { return loaded_; }
    void SetIsLoaded(bool loaded) { loaded_ = loaded; }
    bool isRunning() const { return running_; }
    // Raised after each successful run, before onCompleted.
    engine::MulticastEvent<>& Completed() { return completed_; }
    const std::vector<std::shared_ptr<IContentHandle>>& handles() const { return handles_; }
    // Replaces the service Awake creates (content from another source, or a test's).
    void SetContentService(std::shared_ptr<IContentLoadingService> service) {
        contentService_ = std::move(service);
    }

    std::vector<ContentRequest> requests;
    engine::Ref<LoadingOverlay> overlay;
    bool loadOnStart = true;
    bool holdTimeScale = true;
    engine::ListenerEvent<> onCompleted;

private:
    // Shows the overlay, loads everything and hides the overlay again.
    engine::Task<> ShowLoadAndHide(engine::CancellationToken token);
    IContentLoadingService& ContentService();

    std::vector<std::shared_ptr<IContentHandle>> handles_;
    std::shared_ptr<IContentLoadingService> contentService_;
    bool running_ = false;
    bool loaded_ = false;
    engine::MulticastEvent<> completed_;
};

}  // namespace brenloch
