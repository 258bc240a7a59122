#pragma once

#include <string>
#include <string_view>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/widgets/ListenerSet.h"

namespace brenloch {

// The game's front menu: Continue loads the scene of the player's furthest checkpoint, three buttons
// switch to the settings, credits and level progress windows, and Quit ends the game.
class TitleMenuWindow : public UiWindow {
public:
    ENGINE_REFLECTED(TitleMenuWindow);

    // Loaded by Continue when no checkpoint tells another scene.
    static constexpr std::string_view kDefaultSceneName = "Level1";
    static constexpr std::string_view kContinueLabel = "Continue";
    static constexpr std::string_view kNewGameLabel = "New game";
    static constexpr std::string_view kSecondWindowName = "Settings";
    static constexpr std::string_view kThirdWindowName = "Credits";
    static constexpr std::string_view kFourthWindowName = "LevelProgress";

    void OnEnable() override;
    void OnDisable() override;

    void Continue();
    void OpenSecond();
    void OpenThird();
    void OpenFourth();
    void Quit();

    // The scene Continue loads: the current checkpoint's scene, else the first reached checkpoint's (with
    // a scene name) in stored order, else the default scene.
    static std::string ChooseContinueScene();

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> secondButton;
    engine::Ref<engine::Button> thirdButton;
    engine::Ref<engine::Button> fourthButton;
    engine::Ref<engine::Button> quitButton;

private:
    void ShowContinueLabel();
    void SwitchTo(std::string_view windowName);

    ListenerSet listeners_;
};

}  // namespace brenloch
