/*
 * Changes scenes through the loading service and reads level numbers out of scene names. LoadScene
 * opens the windows, resolves the key, awaits the service and turns a load exception into a log
 * line and an overlay message. OpenTransitionScreen reaches it after a delay through
 * ReloadActiveScene. Awake has to run before a load, since it creates the service and resolver and
 * makes this loader the one that Instance returns. The level number functions are static and need
 * no loader.
 */
#include "src/foundation/loading/startup/SceneLoader.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/app/ExceptionText.h"
#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/regex/Regex.h"
#include "platform/tween/Tweens.h"
#include "src/foundation/loading/services/SceneLoadingService.h"
#include "src/foundation/loading/startup/SceneKeyResolver.h"
#include "src/foundation/windows/WindowManager.h"

namespace brenloch {
namespace {

engine::Ref<SceneLoader> currentSceneLoader;

// Forwards progress only while the sink still exists: the sink usually lives in the scene that the load
// replaces, and the service may report once more after the new scene took over.
class SurvivingSink : public ProgressSink {
public:
    explicit SurvivingSink(engine::Ref<ProgressSink> target) : target_(std::move(target)) {}
    void Report(const LoadProgress& progress) override {
        // Tested on each report, because the target can be destroyed between two of them while
        // this wrapper lives on in LoadScene's frame.
        if (target_ != nullptr)
            target_->Report(progress);
    }

private:
    engine::Ref<ProgressSink> target_;
};

}  // namespace

engine::Ref<SceneLoader> SceneLoader::Instance() {
    return currentSceneLoader;
}

void SceneLoader::Reflect(engine::TypeBuilder<SceneLoader>& type) {
    type.Field("progressSink", &SceneLoader::progressSink)
        .Field("failureOverlay", &SceneLoader::failureOverlay)
        .Method("LoadScene", &SceneLoader::LoadScene)
        .Method("OpenTransitionScreen", &SceneLoader::OpenTransitionScreen)
        .Method("ReloadActiveScene", &SceneLoader::ReloadActiveScene);
}
ENGINE_REFLECTION(SceneLoader);

void SceneLoader::Awake() {
    // A later loader replaces the earlier one here; nothing clears the reference when a loader is
    // destroyed.
    currentSceneLoader = this;
    loadingService = std::make_shared<SceneLoadingService>();
    keyResolver = std::make_shared<SceneKeyResolver>();
}

engine::Task<> SceneLoader::LoadScene(std::string sceneName) {
    // The windows open before the try block, so an exception from opening them leaves the task
    // instead of reaching the failure overlay.
    WindowManager::Instance()->Open(WindowManager::kCurtainWindowName);
    WindowManager::Instance()->Open(kLoadingWindowName);
    engine::Time::SetTimeScale(1.0f);
    std::string key = keyResolver->Resolve(sceneName);
    // Kept in this frame so that the service reports into it for the whole load.
    SurvivingSink sink(progressSink);
    std::optional<std::string> failure;
    try {
        // Without a sink the service gets null rather than a wrapper around nothing. No
        // cancellation is possible: once requested, the load runs until it succeeds or fails.
        co_await loadingService->Load(std::move(key), engine::LoadSceneMode::Single,
                                      progressSink != nullptr ? &sink : nullptr,
                                      engine::CancellationToken::None());
    } catch (const std::exception& error) {
        // Only the text is kept, so the logging and the overlay below serve both handlers,
        // including exceptions not derived from std::exception.
        failure = engine::ExceptionText::Describe(error);
    } catch (...) {
        failure = "unknown error";
    }
    if (failure) {
        engine::Debug::LogError(fmt::format(fmt::runtime(kLoadErrorFormat), sceneName, *failure));
        failureOverlay->Show(std::string(kFailureText));
    }
}

void SceneLoader::OpenTransitionScreen() {
    WindowManager::Instance()->Open(WindowManager::kCurtainWindowName);
    engine::Tweens::DelayedCall(kReloadDelaySeconds,
                                {*this,
                                 [self = engine::Ref<SceneLoader>(this)] {
                                     // The loader may be destroyed during the delay; the captured
                                     // Ref then compares equal to null and the reload is dropped.
                                     if (self != nullptr)
                                         self->ReloadActiveScene();
                                 }},
                                true);
}

void SceneLoader::ReloadActiveScene() {
    WindowManager::Instance()->Open(kLoadingWindowName);
    // Nobody waits for this task; load errors are already handled inside LoadScene.
    LoadScene(engine::SceneManager::GetActiveScene().name()).Forget();
}

int SceneLoader::ParseLevelNumber(std::string_view sceneName) {
    static const engine::Regex pattern(kLevelNumberPattern);
    // Takes the whole match of the first run of digits: "Level12_3" gives "12", while "Menu" has
    // no match and returns -1.
    const std::optional<std::string> digits = pattern.Capture(sceneName, 0);
    if (!digits)
        return -1;
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), number);
    // 2147483647 still fits, 2147483648 sets the error. The end check also refuses digits that
    // from_chars read only in part.
    if (error != std::errc{} || end != digits->data() + digits->size())
        throw std::out_of_range("level number " + *digits + " in scene name '" + std::string(sceneName) +
                                "' does not fit a 32-bit integer");
    return number;
}

int SceneLoader::ActiveLevelNumber(std::string_view caller) {
    const std::string sceneName = engine::SceneManager::GetActiveScene().name();
    // Catches just the overflow, so a level number that is too large does not stop the calling
    // level code.
    try {
        return ParseLevelNumber(sceneName);
    } catch (const std::out_of_range&) {
        engine::Debug::LogError(std::string(caller) + ": the level number in scene " + sceneName +
                                " is too large; using level -1");
        return -1;
    }
}

}  // namespace brenloch
