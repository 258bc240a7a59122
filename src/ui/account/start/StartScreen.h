#pragma once

#include <memory>
#include <string>

#include "platform/core/async/Task.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/Button.h"
#include "src/foundation/loading/screen/DownloadProgressView.h"
#include "src/foundation/loading/services/ISceneLoadingService.h"
#include "src/foundation/loading/startup/ISceneKeyResolver.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/account/start/ToastPopup.h"
#include "src/ui/widgets/ListenerSet.h"

namespace brenloch {

// The screen with the Play button. Play loads the game scene at once in guest mode; otherwise it checks
// the device's session first (a refused or failing check shows a toast and opens the account menu) and
// refreshes the profile, then loads. A second Play while the start flow runs is ignored; only the load
// makes the button not interactable.
class StartScreen : public UiWindow {
public:
    ENGINE_REFLECTED(StartScreen);

    StartScreen();

    void OnEnable() override;
    void Open() override;

    void SetStatus(bool visible, std::string text);
    void OnAccountClicked();
    void OnPlayClicked();

    // Replaces the loading services that each enable creates (tests use their own).
    void SetServices(std::shared_ptr<ISceneLoadingService> loading, std::shared_ptr<ISceneKeyResolver> keys);
    bool flowRunning() const { return flowRunning_; }

    engine::Ref<engine::Button> accountButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<ToastPopup> toast;
    engine::Ref<DownloadProgressView> progressView;
    engine::Ref<engine::GameObject> statusObject;
    engine::Ref<engine::TMP_Text> statusText;

    std::string idleStatusText;
    std::string sessionCheckStatusText = "Checking your session...";
    std::string refreshStatusText = "Updating your profile...";
    std::string refusedSessionToastText = "Please sign in again.";
    std::string loadFailureToastText = "The game could not be loaded. Please try again.";
    // Each with one placeholder for the exception.
    std::string sessionCheckLogFormat = "Session check failed: {}";
    std::string refreshLogFormat = "Profile refresh failed: {}";
    std::string loadLogFormat = "Game scene load failed: {}";
    std::string gameSceneName = "TitleMenu";
    std::string accountMenuName = "AccountMenu";
    std::string profileWindowName = "ProfileWindow";

private:
    engine::Task<> RunStartFlow();
    // False when the session was refused or its check failed.
    engine::Task<bool> CheckSession();
    engine::Task<> RefreshProfile();
    engine::Task<> LoadGameScene();
    void ShowProgress(bool shown);
    void LogFailure(const std::string& format, const std::exception& error) const;

    std::shared_ptr<ISceneLoadingService> loadingService_;
    std::shared_ptr<ISceneKeyResolver> keyResolver_;
    ListenerSet listeners_;
    bool flowRunning_ = false;
};

}  // namespace brenloch
