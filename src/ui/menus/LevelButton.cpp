/*
 * Connects one toggle of the level list to the menu that shows that level's results, and keeps the
 * started buttons in step through a shared registry. Start settles the lock, hooks the toggle and
 * the menu's opening event, joins the registry and restyles the whole list. Turning a toggle on,
 * or SelectIfCurrentLevel, runs OnToggled, which switches the list off, awaits the menu and
 * switches the list on again. OnDestroy takes the button out of the registry.
 */
#include "src/ui/menus/LevelButton.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/ClearedOnReset.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/controls/Toggle.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/save/SaveStore.h"
#include "src/ui/menus/MainMenuWindow.h"

namespace brenloch {
namespace {

std::vector<engine::Ref<LevelButton>>& LevelButtonRegistry() {
    static engine::ClearedOnReset<std::vector<engine::Ref<LevelButton>>> registry;
    return *registry;
}

}  // namespace

void LevelButton::Reflect(engine::TypeBuilder<LevelButton>& type) {
    type.Field("sceneName", &LevelButton::sceneName)
        .Field("taskCount", &LevelButton::taskCount)
        .Field("menu", &LevelButton::menu)
        .Field("lockedSprite", &LevelButton::lockedSprite)
        .Field("availableSprite", &LevelButton::availableSprite)
        .Field("lockObject", &LevelButton::lockObject)
        .Field("busyObject", &LevelButton::busyObject)
        .Field("lockWithoutProgress", &LevelButton::lockWithoutProgress)
        .Field("blocked", &LevelButton::blocked)
        .Method("SelectIfCurrentLevel", &LevelButton::SelectIfCurrentLevel);
}
ENGINE_REFLECTION(LevelButton);

const std::vector<engine::Ref<LevelButton>>& LevelButton::registry() {
    return LevelButtonRegistry();
}

int LevelButton::ParseLevelNumberOrNone(std::string_view name) {
    try {
        // Only out_of_range becomes -1; another exception from the parser passes through to the
        // caller.
        return SceneLoader::ParseLevelNumber(name);
    } catch (const std::out_of_range& error) {
        engine::Debug::LogWarning(error.what());
        return -1;
    }
}

int LevelButton::LevelNumber() const {
    if (!parsedLevel_ || parsedLevel_->sceneName != sceneName)
        parsedLevel_ = ParsedLevel{sceneName, ParseLevelNumberOrNone(sceneName)};
    return parsedLevel_->levelNumber;
}

void LevelButton::Start() {
    toggle_ = GetComponent<engine::Toggle>();
    // The lock has to be known before RefreshAll at the end of Start, which counts this button by
    // it.
    locked_ = lockWithoutProgress && SaveStore::GetCheckpointsInScene(sceneName).empty();
    engine::Debug::Log(sceneName + std::string(kLockedLogText) + (locked_ ? "true" : "false"), this);
    const engine::Ref<LevelButton> self(this);
    listeners_.AddListener(toggle_, &engine::Toggle::onValueChanged, {*this, [self](bool isOn) {
                                                                          if (self != nullptr)
                                                                              self->OnToggled(isOn).Forget();
                                                                      }});
    listeners_.Add(menu, &MainMenuWindow::onOpened,
                   ListenerSet::Calling(*this, &LevelButton::SelectIfCurrentLevel));
    SetBusyShown(false);
    // Joining comes before the refresh so that this button is styled too. The others are redone
    // because this one may raise the highest unlocked level: a locked 3 that showed the locked
    // sprite turns available once an unlocked 2 starts.
    LevelButtonRegistry().push_back(self);
    RefreshAll();
}

void LevelButton::OnDestroy() {
    listeners_.RemoveAll();
    // Entries whose button is already gone are swept out along with this one.
    std::erase_if(LevelButtonRegistry(), [this](const engine::Ref<LevelButton>& button) {
        return button == nullptr || button.get() == this;
    });
}

engine::Task<void> LevelButton::OnToggled(bool isOn) {
    // busy_ stays true across the await, so a second call for this button ends here.
    if (!isOn || busy_)
        co_return;
    // The button can be destroyed while the menu is awaited. Both Refs live in the coroutine's
    // frame, so the cleanup below can reach the menu and test the button without touching its
    // members.
    const engine::Ref<LevelButton> self(this);
    const engine::Ref<MainMenuWindow> shownBy = menu;
    PlayClickSound();
    busy_ = true;
    SetBusyShown(true);
    if (shownBy != nullptr)
        shownBy->SetBusyIndicator(true);
    SetAllInteractable(false);
    try {
        if (shownBy != nullptr)
            co_await shownBy->ShowLevelAsync(*this);
        else
            engine::Debug::LogError(sceneName + ": the level button has no menu to show its level in.", this);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, self.get());
    }
    if (shownBy != nullptr)
        shownBy->SetBusyIndicator(false);
    // Static and run before the self check, so the other toggles come back even when this button
    // is gone.
    SetAllInteractable(true);
    if (self == nullptr)
        co_return;
    SetBusyShown(false);
    busy_ = false;
}

void LevelButton::SelectIfCurrentLevel() {
    const int running = ParseLevelNumberOrNone(engine::SceneManager::GetActiveScene().name());
    // Without the test for a negative number, a scene that has none would match a button that has
    // none, both being -1.
    if (running < 0 || running != LevelNumber())
        return;
    // Without notifying: the toggle's listener would start the same showing a second time.
    if (toggle_ != nullptr)
        toggle_->SetIsOnWithoutNotify(true);
    OnToggled(true).Forget();
}

void LevelButton::SetBusyShown(bool shown) {
    if (busyObject != nullptr)
        busyObject->SetActive(shown);
}

void LevelButton::SetAllInteractable(bool interactable) {
    for (const auto& button : LevelButtonRegistry()) {
        if (button != nullptr && button->toggle_ != nullptr)
            button->toggle_->SetInteractable(interactable);
    }
}

void LevelButton::RefreshAll() {
    // Starting from 0 makes level 1 the next one when nothing is unlocked. With 1 and 2 unlocked,
    // highest is 2, so a locked 3 gets the available sprite and a locked 4 the locked one.
    int highest = 0;
    for (const auto& button : LevelButtonRegistry()) {
        if (button != nullptr && !button->locked_)
            highest = std::max(highest, button->LevelNumber());
    }
    for (const auto& button : LevelButtonRegistry()) {
        if (button != nullptr)
            button->ShowLockState(highest);
    }
}

void LevelButton::ShowLockState(int highestUnlocked) {
    const int level = LevelNumber();
    const bool next = locked_ && level >= 0 && level == highestUnlocked + 1;
    if (toggle_ != nullptr) {
        if (auto* image = dynamic_cast<engine::Image*>(toggle_->targetGraphic().get()))
            image->SetSprite(next || !locked_ ? availableSprite : lockedSprite);
    }
    if (lockObject != nullptr)
        lockObject->SetActive(locked_);
}

}  // namespace brenloch
