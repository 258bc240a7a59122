/*
 * Runs the start screen and the flow behind its Play button. OnEnable creates the loading
 * services, Open resets the listeners, status line and progress view, and a Play click starts
 * RunStartFlow. Outside guest mode that awaits CheckSession and RefreshProfile before
 * LoadGameScene. Each of these three catches standard exceptions itself, so such a failure does
 * not break off the flow. flowRunning_ spans the whole flow and keeps a second one from starting.
 */
#include "src/ui/account/start/StartScreen.h"

#include <fmt/format.h>

#include "platform/core/app/Debug.h"
#include "platform/core/app/ExceptionText.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/loading/progress/ProgressSink.h"
#include "src/foundation/loading/services/SceneLoadingService.h"
#include "src/foundation/loading/startup/SceneKeyResolver.h"
#include "src/foundation/save/SaveStore.h"
#include "src/ui/account/panels/PanelManager.h"

namespace brenloch {
namespace {

// Shows a load's progress in the view while the view still exists.
class ViewSink : public ProgressSink {
public:
    explicit ViewSink(engine::Ref<DownloadProgressView> view) : view_(std::move(view)) {}
    void Report(const LoadProgress& progress) override {
        // A report may arrive after the view was destroyed; it is then dropped and the load goes
        // on.
        if (view_ != nullptr)
            view_->Show(progress);
    }

private:
    engine::Ref<DownloadProgressView> view_;
};

}  // namespace

void StartScreen::Reflect(engine::TypeBuilder<StartScreen>& type) {
    type.Inherits<UiWindow>()
        .Field("accountButton", &StartScreen::accountButton)
        .Field("playButton", &StartScreen::playButton)
        .Field("toast", &StartScreen::toast)
        .Field("progressView", &StartScreen::progressView)
        .Field("statusObject", &StartScreen::statusObject)
        .Field("statusText", &StartScreen::statusText)
        .Field("idleStatusText", &StartScreen::idleStatusText)
        .Field("sessionCheckStatusText", &StartScreen::sessionCheckStatusText)
        .Field("refreshStatusText", &StartScreen::refreshStatusText)
        .Field("refusedSessionToastText", &StartScreen::refusedSessionToastText)
        .Field("loadFailureToastText", &StartScreen::loadFailureToastText)
        .Field("sessionCheckLogFormat", &StartScreen::sessionCheckLogFormat)
        .Field("refreshLogFormat", &StartScreen::refreshLogFormat)
        .Field("loadLogFormat", &StartScreen::loadLogFormat)
        .Field("gameSceneName", &StartScreen::gameSceneName)
        .Field("accountMenuName", &StartScreen::accountMenuName)
        .Field("profileWindowName", &StartScreen::profileWindowName)
        .Method("OnAccountClicked", &StartScreen::OnAccountClicked)
        .Method("OnPlayClicked", &StartScreen::OnPlayClicked);
}
ENGINE_REFLECTION(StartScreen);

StartScreen::StartScreen() {
    openDuration = 0.3f;
    closeDuration = 0.3f;
}

void StartScreen::OnEnable() {
    // Each enable installs new services, so replacements passed to SetServices have to be set
    // after it.
    SetServices(std::make_shared<SceneLoadingService>(), std::make_shared<SceneKeyResolver>());
}

void StartScreen::SetServices(std::shared_ptr<ISceneLoadingService> loading,
                              std::shared_ptr<ISceneKeyResolver> keys) {
    loadingService_ = std::move(loading);
    keyResolver_ = std::move(keys);
}

void StartScreen::Open() {
    UiWindow::Open();
    // Replaced, not added: opening again never stacks listeners.
    listeners_.RemoveAll();
    listeners_.AddClick(accountButton, ListenerSet::Calling(*this, &StartScreen::OnAccountClicked));
    listeners_.AddClick(playButton, ListenerSet::Calling(*this, &StartScreen::OnPlayClicked));
    // A successful load leaves the button disabled and the progress shown, so opening again has to
    // reset both.
    if (playButton != nullptr)
        playButton->SetInteractable(true);
    SetStatus(false, idleStatusText);
    ShowProgress(false);
}

void StartScreen::SetStatus(bool visible, std::string text) {
    if (statusObject != nullptr)
        statusObject->SetActive(visible);
    if (statusText != nullptr)
        statusText->SetText(std::move(text));
}

void StartScreen::OnAccountClicked() {
    PanelManager& panels = *PanelManager::Instance();
    if (!SaveStore::GetProfile()) {
        panels.Open(accountMenuName);
        return;
    }
    // With a stored profile the button is a toggle: an open profile window closes, and one that is
    // closed or not found is opened by name.
    if (UiWindow* profile = panels.Get(profileWindowName); profile != nullptr && profile->isOpen)
        panels.Close(profileWindowName);
    else
        panels.Open(profileWindowName);
}

void StartScreen::OnPlayClicked() {
    // The button stays interactable during the session check and the refresh, so this flag is what
    // stops a second flow then.
    if (flowRunning_)
        return;
    RunStartFlow().Forget();
}

engine::Task<> StartScreen::RunStartFlow() {
    flowRunning_ = true;
    if (!SaveStore::IsGuestMode()) {
        const bool valid = co_await CheckSession();
        if (!valid) {
            if (toast != nullptr)
                toast->Show(refusedSessionToastText);
            PanelManager::Instance()->Open(accountMenuName);
            flowRunning_ = false;
            co_return;
        }
        // A failed refresh is only logged inside the call, so the load still follows.
        co_await RefreshProfile();
    }
    co_await LoadGameScene();
    flowRunning_ = false;
}

engine::Task<bool> StartScreen::CheckSession() {
    SetStatus(true, sessionCheckStatusText);
    // Stays false when the check throws, so the caller treats a failed check like a refused
    // session; only the log tells them apart.
    bool valid = false;
    try {
        valid = co_await WebBackend::CheckDeviceSession();
    } catch (const std::exception& error) {
        LogFailure(sessionCheckLogFormat, error);
    }
    SetStatus(false, idleStatusText);
    co_return valid;
}

engine::Task<> StartScreen::RefreshProfile() {
    SetStatus(true, refreshStatusText);
    try {
        co_await WebBackend::RefreshProfile();
    } catch (const std::exception& error) {
        LogFailure(refreshLogFormat, error);
    }
    SetStatus(false, idleStatusText);
}

engine::Task<> StartScreen::LoadGameScene() {
    if (playButton != nullptr)
        playButton->SetInteractable(false);
    ShowProgress(true);
    // The sink lives in this coroutine's frame, which keeps the pointer handed to Load valid until
    // the awaited load has ended.
    ViewSink sink(progressView);
    try {
        // Resolve runs inside the try as well, so an exception from it ends like a failed load:
        // logged, toast shown, button usable again.
        co_await loadingService_->Load(keyResolver_->Resolve(gameSceneName), engine::LoadSceneMode::Single,
                                       &sink, engine::CancellationToken::None());
    } catch (const std::exception& error) {
        LogFailure(loadLogFormat, error);
        if (toast != nullptr)
            toast->Show(loadFailureToastText);
        if (playButton != nullptr)
            playButton->SetInteractable(true);
        ShowProgress(false);
    }
}

void StartScreen::ShowProgress(bool shown) {
    if (progressView != nullptr)
        progressView->SetVisible(shown);
}

void StartScreen::LogFailure(const std::string& format, const std::exception& error) const {
    // The format is a run-time string, so fmt::runtime is needed and a malformed one throws
    // fmt::format_error here. "Profile refresh failed: {}" with the text "timeout" logs "Profile
    // refresh failed: timeout".
    engine::Debug::LogError(fmt::format(fmt::runtime(format), engine::ExceptionText::Describe(error)), this);
}

}  // namespace brenloch
