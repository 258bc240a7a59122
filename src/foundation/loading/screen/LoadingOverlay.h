#pragma once

#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/Task.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "src/foundation/loading/progress/ProgressSink.h"
#include "src/foundation/loading/screen/DownloadProgressView.h"

namespace brenloch {

// A full-screen canvas group that covers the screen while content loads: it fades in and out on
// unscaled time (so it also runs with the time scale at 0) and passes progress to its view.
class LoadingOverlay : public engine::MonoBehaviour, public ProgressSink {
public:
    ENGINE_REFLECTED(LoadingOverlay);

    // Set-up while configuring: takes the canvas group of its own object.
    virtual void Reset();
    // Falls back to the canvas group of its own object when none was configured.
    void Awake() override;

    // Activates the object, makes it block and take input, and fades it in.
    virtual engine::Task<> Show(engine::CancellationToken token);
    // Fades it out, stops it blocking input, then destroys or deactivates its object.
    virtual engine::Task<> Hide(engine::CancellationToken token);

    void Report(const LoadProgress& progress) override;
    // Moves the alpha linearly to target over duration seconds of unscaled time; at once for a duration
    // of 0 or less. Without a canvas group there is nothing to fade and it ends at once.
    engine::Task<> Fade(float target, float duration, engine::CancellationToken token);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<DownloadProgressView> progressView;
    float fadeInDuration = 0.4f;
    float fadeOutDuration = 0.6f;
    bool destroyOnHide = true;
};

}  // namespace brenloch
