#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/async/CoroutineHandle.h"
#include "platform/core/async/Task.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionProperty.h"
#include "platform/tween/Tween.h"
#include "src/foundation/save/records/TaskRecord.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class TMP_Text;
}  // namespace engine

namespace brenloch {

class LevelButton;
class LevelResultView;

// The menu over a running level: it pauses the game, shows the two currencies' balances, lists the levels
// and, for the selected one, a result row per task; a row of the running level teleports the player to its
// task zone. Two sub-panels swap, one button loads the main scene and one quits.
class MainMenuWindow : public UiWindow {
public:
    ENGINE_REFLECTED(MainMenuWindow);

    static constexpr std::string_view kMainSceneName = "TitleMenu";
    static constexpr std::string_view kBlockedText = "This level is not open yet.";
    static constexpr std::string_view kLevelTitlePrefix = "Level ";
    static constexpr std::string_view kLockedTitlePrefix = "Locked: level ";
    static constexpr std::string_view kRowsBuildingText = "Building the level's task rows.";
    static constexpr std::string_view kRowsBuiltText = "The level's task rows are built.";
    // The menu action closes the menu only after this many seconds of real time from opening.
    static constexpr float kMenuActionDelaySeconds = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Open() override;
    void Close() override;

    void SetBusyIndicator(bool visible);
    engine::Task<void> ShowLevelAsync(LevelButton& button);
    engine::Task<bool> IsLevelAvailableAsync(LevelButton& button);
    // Teleports the player to the task zone of the record's task when that zone is next or done.
    void TeleportToTask(const std::optional<TaskRecord>& record);

    int selectedLevel() const { return selectedLevel_; }
    const std::vector<engine::Ref<LevelResultView>>& resultRows() const { return resultRows_; }

    engine::InputActionProperty menuAction;
    engine::Ref<engine::TMP_Text> titleLabel;
    engine::Ref<LevelResultView> resultRowPrefab;
    engine::Ref<engine::RectTransform> resultsParent;
    engine::Ref<engine::ScrollRect> resultsScrollView;
    engine::Ref<engine::TMP_Text> secondCurrencyLabel;
    engine::Ref<engine::TMP_Text> mainCurrencyLabel;
    engine::Ref<engine::GameObject> unavailableObject;
    engine::Ref<engine::TMP_Text> statusLabel;
    engine::Ref<engine::GameObject> busyIndicator;
    engine::Ref<engine::GameObject> desktopOnlyObject;
    engine::Ref<engine::Button> firstPanelButton;
    engine::Ref<engine::Button> secondPanelButton;
    engine::Ref<engine::Button> mainSceneButton;
    engine::Ref<engine::Button> quitButton;
    engine::Ref<UiWindow> firstSubPanel;
    engine::Ref<UiWindow> secondSubPanel;
    engine::Ref<LevelButton> defaultLevelButton;

private:
    void ShowFirstPanel();
    void ShowSecondPanel();
    void LoadMainScene();
    void QuitGame();
    void RememberPlayerFocus();
    void SetPlayerFocus(bool menuOpen) const;
    void ShowBalances();
    void ClearResultRows();
    void AddResultRow(int number, const std::optional<TaskRecord>& record);
    // The default level button only when no level button stands for the running scene: that one has
    // shown its rows through the opened callback already.
    bool RunningLevelHasButton() const;
    engine::Coroutine RefreshLayoutSoon();
    void RefreshLayout();

    std::vector<engine::Ref<LevelResultView>> resultRows_;
    engine::CoroutineHandle layoutRefresh_;
    int selectedLevel_ = -1;
    ListenerSet listeners_;
    engine::Tween menuActionDelay_;
    // What the player had when the menu opened, given back as it closes.
    bool playerKeysWereOn_ = true;
    bool cursorWasFree_ = false;
};

}  // namespace brenloch
