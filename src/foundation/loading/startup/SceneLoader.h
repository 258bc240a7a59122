#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/async/Task.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/loading/progress/ProgressSink.h"
#include "src/foundation/loading/services/ISceneLoadingService.h"
#include "src/foundation/loading/startup/ISceneKeyResolver.h"
#include "src/foundation/loading/startup/TransitionOverlay.h"

namespace brenloch {

// The single entry point for changing scenes: covers the screen with the curtain and loading windows,
// unpauses the game and loads the scene as the only scene through the scene loading service. A failed
// load is logged and shown on the failure overlay; the game stays behind the windows.
class SceneLoader : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kLoadingWindowName = "Loading";
    static constexpr std::string_view kFailureText = "The next area could not be loaded.";
    // Scene name, then the error.
    static constexpr std::string_view kLoadErrorFormat = "Loading scene '{}' failed: {}";
    // The first run of digits in a scene name numbers its level.
    static constexpr std::string_view kLevelNumberPattern = R"(\d+)";
    static constexpr float kReloadDelaySeconds = 1.0f;

    // The loader whose wake-up ran last (a destroyed one until the next scene's loader wakes).
    static engine::Ref<SceneLoader> Instance();

    ENGINE_REFLECTED(SceneLoader);

    void Awake() override;

    // Fire and forget: returns at its first wait. Errors before the load request (no window manager or
    // window) escape to the caller's task; load errors are logged and shown.
    engine::Task<> LoadScene(std::string sceneName);
    // Covers the screen and reloads the active scene kReloadDelaySeconds later on unscaled time.
    void OpenTransitionScreen();
    void ReloadActiveScene();

    // The level number embedded in the name, -1 when there is none. Throws std::out_of_range when the
    // digits do not fit a 32-bit signed integer.
    static int ParseLevelNumber(std::string_view sceneName);
    // The active scene's level number for level code: a number too long for 32 bits names no level,
    // so it is logged as an error (prefixed with `caller`) and reads -1, as for a scene without one.
    static int ActiveLevelNumber(std::string_view caller);

    // May be empty.
    engine::Ref<ProgressSink> progressSink;
    engine::Ref<TransitionOverlay> failureOverlay;
    std::shared_ptr<ISceneLoadingService> loadingService;
    std::shared_ptr<ISceneKeyResolver> keyResolver;
};

}  // namespace brenloch
