#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async/Task.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class GameObject;
class Sprite;
class Toggle;
}  // namespace engine

namespace brenloch {

class MainMenuWindow;

// A level in the level menu's list: a toggle that shows the level's task results when turned on. All live
// level buttons are kept in one registry, so they are locked, styled and switched off together while one
// level's results are prepared.
class LevelButton : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(LevelButton);

    static constexpr std::string_view kLockedLogText = " locked: ";

    void Start() override;
    void OnDestroy() override;

    // Fire and forget: nothing when turned off or already busy; otherwise the toggles are off until the
    // menu has shown this level's results, also when that failed.
    engine::Task<void> OnToggled(bool isOn);
    // Turns this button on when it stands for the running scene's level.
    void SelectIfCurrentLevel();

    // -1 when the scene name holds no level number. A scene name is read once: asking again, as the menu
    // does for every button whenever one starts, neither parses nor warns again until the name changes.
    int LevelNumber() const;
    bool locked() const { return locked_; }
    void SetLocked(bool locked) { locked_ = locked; }
    bool busy() const { return busy_; }
    const engine::Ref<engine::Toggle>& toggle() const { return toggle_; }

    // Every live button, in the order they started.
    static const std::vector<engine::Ref<LevelButton>>& registry();
    static void SetAllInteractable(bool interactable);
    // The next level to unlock (one above the highest unlocked level) shows as available but keeps its
    // lock object; other locked levels show the locked sprite.
    static void RefreshAll();
    // The level number of a scene name, -1 when it has none or one that does not fit 32 bits.
    static int ParseLevelNumberOrNone(std::string_view sceneName);

    std::string sceneName;
    int taskCount = 0;
    engine::Ref<MainMenuWindow> menu;
    engine::Ref<engine::Sprite> lockedSprite;
    engine::Ref<engine::Sprite> availableSprite;
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::GameObject> busyObject;
    bool lockWithoutProgress = false;
    bool blocked = false;

private:
    struct ParsedLevel {
        std::string sceneName;
        int levelNumber = -1;
    };

    void SetBusyShown(bool shown);
    void ShowLockState(int highestUnlocked);

    engine::Ref<engine::Toggle> toggle_;
    bool busy_ = false;
    bool locked_ = false;
    ListenerSet listeners_;
    mutable std::optional<ParsedLevel> parsedLevel_;
};

}  // namespace brenloch
