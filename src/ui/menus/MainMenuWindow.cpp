/*
 * Runs a menu that pauses the game and lists levels with their task results. Open notes the state
 * of the player's keys and cursor, takes both over and stops time; Close works from those notes,
 * so the two belong in pairs. LevelButton calls ShowLevelAsync, which rebuilds the result rows
 * from the save store and starts a coroutine that settles the layout. A click on a row comes back
 * through TeleportToTask, which moves the player and closes the menu.
 */
#include "src/ui/menus/MainMenuWindow.h"

#include <fmt/format.h>

#include <string>

#include "platform/core/app/Application.h"
#include "platform/core/app/Cursor.h"
#include "platform/core/app/Debug.h"
#include "platform/core/async/EndOfFrame.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "platform/text/TMP_Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/resources/ResourceKinds.h"
#include "src/foundation/resources/WholeAmount.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/level/tasks/ILevelTasks.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/input/InputReader.h"
#include "src/ui/menus/LevelButton.h"
#include "src/ui/menus/LevelResultView.h"
#include "src/ui/menus/MenuSupport.h"
#include "src/ui/windows/ActionSwitch.h"

namespace brenloch {
namespace {

// Without a resource bank the balance reads 0 instead of failing.
std::string MenuBalanceText(int kind) {
    engine::Ref<ResourceBank> bank = ResourceBank::Instance();
    const float amount = bank != nullptr ? bank->GetAmount(ResourceKinds::GetResourceId(kind)) : 0.0f;
    return std::to_string(WholeAmount(amount));
}

}  // namespace

void MainMenuWindow::Reflect(engine::TypeBuilder<MainMenuWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("menuAction", &MainMenuWindow::menuAction)
        .Field("titleLabel", &MainMenuWindow::titleLabel)
        .Field("resultRowPrefab", &MainMenuWindow::resultRowPrefab)
        .Field("resultsParent", &MainMenuWindow::resultsParent)
        .Field("resultsScrollView", &MainMenuWindow::resultsScrollView)
        .Field("secondCurrencyLabel", &MainMenuWindow::secondCurrencyLabel)
        .Field("mainCurrencyLabel", &MainMenuWindow::mainCurrencyLabel)
        .Field("unavailableObject", &MainMenuWindow::unavailableObject)
        .Field("statusLabel", &MainMenuWindow::statusLabel)
        .Field("busyIndicator", &MainMenuWindow::busyIndicator)
        .Field("desktopOnlyObject", &MainMenuWindow::desktopOnlyObject)
        .Field("firstPanelButton", &MainMenuWindow::firstPanelButton)
        .Field("secondPanelButton", &MainMenuWindow::secondPanelButton)
        .Field("mainSceneButton", &MainMenuWindow::mainSceneButton)
        .Field("quitButton", &MainMenuWindow::quitButton)
        .Field("firstSubPanel", &MainMenuWindow::firstSubPanel)
        .Field("secondSubPanel", &MainMenuWindow::secondSubPanel)
        .Field("defaultLevelButton", &MainMenuWindow::defaultLevelButton);
}
ENGINE_REFLECTION(MainMenuWindow);

void MainMenuWindow::Awake() {
    UiWindow::Awake();
    resultRows_.clear();
}

void MainMenuWindow::OnEnable() {
    UiWindow::OnEnable();
    listeners_.AddAction(menuAction, &ListenerSet::Started,
                         ListenerSet::Calling(*this, &MainMenuWindow::Close));
    // The buttons lead across: a click on the first panel's button opens the second panel and
    // closes the first, and the other way round.
    listeners_.AddClick(firstPanelButton, ListenerSet::Calling(*this, &MainMenuWindow::ShowSecondPanel));
    listeners_.AddClick(secondPanelButton, ListenerSet::Calling(*this, &MainMenuWindow::ShowFirstPanel));
    listeners_.AddClick(mainSceneButton, ListenerSet::Calling(*this, &MainMenuWindow::LoadMainScene));
    listeners_.AddClick(quitButton, ListenerSet::Calling(*this, &MainMenuWindow::QuitGame));
    if (desktopOnlyObject != nullptr && engine::Application::platform() == engine::RuntimePlatform::Android)
        desktopOnlyObject->SetActive(false);
}

void MainMenuWindow::OnDisable() {
    listeners_.RemoveAll();
    UiWindow::OnDisable();
}

void MainMenuWindow::ShowSecondPanel() {
    PlayClickSound();
    if (secondSubPanel != nullptr)
        secondSubPanel->Open();
    if (firstSubPanel != nullptr)
        firstSubPanel->Close();
}

void MainMenuWindow::ShowFirstPanel() {
    PlayClickSound();
    if (secondSubPanel != nullptr)
        secondSubPanel->Close();
    if (firstSubPanel != nullptr)
        firstSubPanel->Open();
}

void MainMenuWindow::LoadMainScene() {
    PlayClickSound();
    engine::Ref<SceneLoader> loader = SceneLoader::Instance();
    if (loader == nullptr) {
        engine::Debug::LogError("Level menu finds no scene loader for the main scene.", this);
        return;
    }
    loader->LoadScene(std::string(kMainSceneName)).Forget();
}

void MainMenuWindow::QuitGame() {
    PlayClickSound();
    engine::Application::Quit();
}

void MainMenuWindow::Open() {
    UiWindow::Open();
    // Drops a call left from an earlier opening, so at most one is pending.
    menuActionDelay_.Kill();
    // The action that closes the menu is switched on by this delayed call, not at once. The Ref
    // test covers a call that arrives after the window is gone.
    menuActionDelay_ = engine::Tweens::DelayedCall(kMenuActionDelaySeconds,
                                                   {*this,
                                                    [self = engine::Ref<MainMenuWindow>(this)] {
                                                        if (self != nullptr)
                                                            SetActionEnabled(self->menuAction, true);
                                                    }},
                                                   true);
    menuActionDelay_.SetLink(gameObject());
    // Has to run before SetPlayerFocus(true), which disables the keys and shows the cursor;
    // afterwards the menu would remember its own state and Close would give that back.
    RememberPlayerFocus();
    SetPlayerFocus(true);
    ShowBalances();
    // When the running level has a button, that button selects itself on the menu's opening event.
    // The default one is only for scenes without a match, so two levels are not requested at once.
    if (defaultLevelButton != nullptr && !RunningLevelHasButton())
        defaultLevelButton->OnToggled(true).Forget();
    engine::Time::SetTimeScale(0.0f);
}

void MainMenuWindow::Close() {
    UiWindow::Close();
    // A call still pending would switch the menu action on again after the window has closed.
    menuActionDelay_.Kill();
    SetActionEnabled(menuAction, false);
    SetPlayerFocus(false);
    engine::Time::SetTimeScale(1.0f);
}

// The menu may open over a window that has taken the player's keys and freed the cursor (the code editor,
// a cutscene): closing gives back what was there, not play.
void MainMenuWindow::RememberPlayerFocus() {
    engine::Ref<PlayerBody> player = PlayerBody::Instance();
    // A missing player or input reader counts as keys on, so a player that appears while the menu
    // is open has its keys enabled on closing.
    playerKeysWereOn_ =
        player == nullptr || player->inputReader == nullptr || player->inputReader->ActionsEnabled();
    cursorWasFree_ = engine::Cursor::lockState() == engine::CursorLockMode::None;
}

// Opened over a window that had disabled the keys and freed the cursor, closing leaves the keys
// off and the cursor visible. Opened during play with a locked cursor, closing enables the keys
// and hides the cursor. The cursor and the panel notices need a UiModeController; the keys do not.
void MainMenuWindow::SetPlayerFocus(bool menuOpen) const {
    engine::Ref<PlayerBody> player = PlayerBody::Instance();
    if (player != nullptr && player->inputReader != nullptr) {
        if (menuOpen)
            player->inputReader->DisableActions();
        else if (playerKeysWereOn_)
            player->inputReader->EnableActions();
    }
    engine::Ref<UiModeController> modes = UiModeController::Instance();
    if (modes == nullptr)
        return;
    UiModeController::SetCursorVisible(menuOpen || cursorWasFree_);
    if (menuOpen)
        modes->NotifyPanelOpened();
    else
        modes->NotifyPanelClosed();
}

void MainMenuWindow::ShowBalances() {
    if (secondCurrencyLabel != nullptr)
        secondCurrencyLabel->SetText(MenuBalanceText(ResourceKinds::kSecondCurrency));
    if (mainCurrencyLabel != nullptr)
        mainCurrencyLabel->SetText(MenuBalanceText(ResourceKinds::kMainCurrency));
}

bool MainMenuWindow::RunningLevelHasButton() const {
    const int running = LevelButton::ParseLevelNumberOrNone(engine::SceneManager::GetActiveScene().name());
    // Buttons without a level number also report -1, so an unnumbered scene must not reach the
    // comparison.
    if (running < 0)
        return false;
    // A button joins the registry in its Start, so one that has not started yet is not found.
    for (const auto& button : LevelButton::registry()) {
        if (button != nullptr && button->LevelNumber() == running)
            return true;
    }
    return false;
}

void MainMenuWindow::SetBusyIndicator(bool visible) {
    if (busyIndicator != nullptr)
        busyIndicator->SetActive(visible);
}

engine::Task<void> MainMenuWindow::ShowLevelAsync(LevelButton& button) {
    // The button may be destroyed during the await, so after it the button is reached only through
    // this Ref.
    const engine::Ref<LevelButton> shown(&button);
    selectedLevel_ = button.LevelNumber();
    // Cleared before the availability test, so a locked or blocked level leaves the list empty.
    ClearResultRows();
    const bool available = co_await IsLevelAvailableAsync(button);
    if (shown == nullptr)
        co_return;
    if (!available) {
        if (unavailableObject != nullptr)
            unavailableObject->SetActive(true);
        if (titleLabel != nullptr)
            titleLabel->SetText(std::string(kLockedTitlePrefix) + std::to_string(selectedLevel_));
        co_return;
    }
    if (unavailableObject != nullptr)
        unavailableObject->SetActive(false);
    engine::Debug::Log(kRowsBuildingText, this);
    const auto records = SaveStore::GetTaskRecordsById();
    for (int i = 1; i <= shown->taskCount; ++i) {
        // Rows count from 1 but task keys from 0: a taskCount of 3 gives rows 1 to 3 with task
        // indexes 0 to 2. A key not among the records gives a row without a result.
        const auto found = records.find(ILevelTasks::BuildTaskKey(selectedLevel_, i - 1));
        AddResultRow(i, found != records.end() ? std::optional<TaskRecord>(found->second) : std::nullopt);
    }
    engine::Debug::Log(kRowsBuiltText, this);
    if (resultsScrollView != nullptr) {
        // A refresh still running for the level shown before is stopped, so only one works on the
        // list.
        if (layoutRefresh_)
            StopCoroutine(layoutRefresh_);
        layoutRefresh_ = StartCoroutine(RefreshLayoutSoon());
    }
    if (titleLabel != nullptr)
        titleLabel->SetText(std::string(kLevelTitlePrefix) + std::to_string(selectedLevel_));
}

engine::Task<bool> MainMenuWindow::IsLevelAvailableAsync(LevelButton& button) {
    // The lock is tested first, so a level both locked and blocked leaves the status text as it
    // was.
    if (button.locked())
        co_return false;
    if (button.blocked) {
        if (statusLabel != nullptr)
            statusLabel->SetText(std::string(kBlockedText));
        co_return false;
    }
    co_return true;
}

void MainMenuWindow::ClearResultRows() {
    for (const auto& row : resultRows_) {
        if (row == nullptr)
            continue;
        // Detaching takes the old row out of the results parent at once, so the next layout pass
        // counts only new rows, whenever the destruction itself takes effect.
        row->transform().SetParent(nullptr);
        engine::Object::Destroy(&row->gameObject());
    }
    resultRows_.clear();
}

void MainMenuWindow::AddResultRow(int number, const std::optional<TaskRecord>& record) {
    if (resultRowPrefab == nullptr) {
        engine::Debug::LogError("Level menu has no result row to copy.", this);
        return;
    }
    engine::Transform* parent = resultsParent != nullptr ? &resultsParent->transform() : nullptr;
    engine::Ref<LevelResultView> row = engine::Object::Instantiate(*resultRowPrefab, parent);
    resultRows_.push_back(row);
    row->SetNumber(number);
    row->ShowRecord(record);
    row->clicked.Add(*this,
                     [self = engine::Ref<MainMenuWindow>(this)](const std::optional<TaskRecord>& clicked) {
                         if (self != nullptr)
                             self->TeleportToTask(clicked);
                     });
}

// Lays out three times, at once, in the next frame and at the end of that frame, so sizes that
// settle late are still picked up. Clearing the handle at the end tells ShowLevelAsync that there
// is nothing left to stop.
engine::Coroutine MainMenuWindow::RefreshLayoutSoon() {
    RefreshLayout();
    co_await engine::NextFrame{};
    RefreshLayout();
    co_await engine::EndOfFrame{};
    RefreshLayout();
    layoutRefresh_ = {};
}

void MainMenuWindow::RefreshLayout() {
    // The rebuild goes first because the normalized scroll position is relative to the content's
    // height, which the new rows change.
    if (resultsParent != nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*resultsParent);
    if (resultsScrollView == nullptr)
        return;
    // Leftover scrolling speed could otherwise carry the list away from the top again.
    resultsScrollView->StopMovement();
    resultsScrollView->SetVerticalNormalizedPosition(1.0f);
}

void MainMenuWindow::TeleportToTask(const std::optional<TaskRecord>& record) {
    const engine::Ref<ILevelTasks> tasks = ILevelTasks::Current();
    // A row without a record, a scene without tasks or a task with no reachable position leaves
    // the menu open and the player in place.
    if (!record || tasks == nullptr)
        return;
    const std::optional<engine::Vector3> position = tasks->ReachableTaskPosition(record->id.value_or(""));
    if (!position)
        return;
    if (engine::Ref<PlayerBody> player = PlayerBody::Instance())
        player->TeleportTo(*position);
    Close();
}

}  // namespace brenloch
