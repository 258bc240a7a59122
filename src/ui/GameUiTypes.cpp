#include "src/ui/GameUiTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/ui/account/AccountTypes.h"
#include "src/ui/hud/HealthBar.h"
#include "src/ui/hud/HealthBarIcon.h"
#include "src/ui/hud/ObjectiveWindow.h"
#include "src/ui/layout/BottomPaddingFollower.h"
#include "src/ui/layout/ChildRowLayout.h"
#include "src/ui/layout/KeyboardAwarePanel.h"
#include "src/ui/layout/KeyboardLift.h"
#include "src/ui/layout/TopDownStackLayout.h"
#include "src/ui/layout/VerticalStackLayout.h"
#include "src/ui/menus/AutoScrollWindow.h"
#include "src/ui/menus/BackActionWindow.h"
#include "src/ui/menus/CreditsScroll.h"
#include "src/ui/menus/LevelButton.h"
#include "src/ui/menus/LevelResultView.h"
#include "src/ui/menus/MainMenuWindow.h"
#include "src/ui/menus/PulseWindow.h"
#include "src/ui/menus/ReturnWindow.h"
#include "src/ui/menus/TitleMenuWindow.h"
#include "src/ui/menus/WindowOpener.h"
#include "src/ui/profile/ProfileWindow.h"
#include "src/ui/profile/SignInWindow.h"
#include "src/ui/settings/AudioSettingsScreen.h"
#include "src/ui/settings/AudioVolumeSlider.h"
#include "src/ui/settings/LevelProgressWindow.h"
#include "src/ui/settings/SettingsWindow.h"
#include "src/ui/widgets/CanvasAutoDisable.h"
#include "src/ui/widgets/DropdownClipPreview.h"
#include "src/ui/widgets/ItemStack.h"
#include "src/ui/widgets/UiSpinner.h"
#include "src/ui/windows/InfoWindow.h"
#include "src/ui/windows/MessageWindow.h"
#include "src/ui/windows/PlatformHintWindow.h"
#include "src/ui/windows/VideoSurface.h"
#include "src/ui/windows/VideoWindow.h"

namespace brenloch {

void RegisterGameUiTypes() {
    engine::RegisterType<CanvasAutoDisable>("CanvasAutoDisable");
    engine::RegisterType<ChildRowLayout>("ChildRowLayout");
    engine::RegisterType<VerticalStackLayout>("VerticalStackLayout");
    engine::RegisterType<KeyboardAwarePanel>("KeyboardAwarePanel");
    engine::RegisterType<KeyboardLift>("KeyboardLift");
    engine::RegisterType<TopDownStackLayout>("TopDownStackLayout");
    engine::RegisterType<BottomPaddingFollower>("BottomPaddingFollower");
    engine::RegisterType<ItemStack>("ItemStack");
    engine::RegisterType<UiSpinner>("UiSpinner");
    engine::RegisterType<DropdownClipPreview>("DropdownClipPreview");
    engine::RegisterType<HealthBar>("HealthBar");
    engine::RegisterType<HealthBarIcon>("HealthBarIcon");
    engine::RegisterType<ObjectiveWindow>("ObjectiveWindow");
    engine::RegisterType<MessageWindow>("MessageWindow");
    engine::RegisterType<InfoWindow>("InfoWindow");
    engine::RegisterType<PlatformHintWindow>("PlatformHintWindow");
    engine::RegisterType<VideoWindow>("VideoWindow");
    engine::RegisterType<VideoSurface>("VideoSurface");
    engine::RegisterType<BackActionWindow>("BackActionWindow");
    engine::RegisterType<TitleMenuWindow>("TitleMenuWindow");
    engine::RegisterType<MainMenuWindow>("MainMenuWindow");
    engine::RegisterType<LevelButton>("LevelButton");
    engine::RegisterType<LevelResultView>("LevelResultView");
    engine::RegisterType<AutoScrollWindow>("AutoScrollWindow");
    engine::RegisterType<CreditsScroll>("CreditsScroll");
    engine::RegisterType<ReturnWindow>("ReturnWindow");
    engine::RegisterType<PulseWindow>("PulseWindow");
    engine::RegisterType<WindowOpener>("WindowOpener");
    engine::RegisterType<SettingsWindow>("SettingsWindow");
    engine::RegisterType<AudioSettingsScreen>("AudioSettingsScreen");
    engine::RegisterType<AudioVolumeSlider>("AudioVolumeSlider");
    engine::RegisterType<LevelProgressWindow>("LevelProgressWindow");
    engine::RegisterType<SignInWindow>("SignInWindow");
    engine::RegisterType<ProfileWindow>("ProfileWindow");
    RegisterAccountTypes();
}

}  // namespace brenloch
