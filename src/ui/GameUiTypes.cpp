/*
 * Fills the type registry with the game's UI components, pairing each class with a string name.
 * The work is one flat run of calls that ends by handing over to RegisterAccountTypes, so a single
 * call to RegisterGameUiTypes covers the account screens too. Scenes and prefabs refer to
 * components by these names, so the function has to run before such a name is looked up. A new
 * component needs both its include above and a line in the list.
 */
#include "src/ui/GameUiTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/ui/account/AccountTypes.h"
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
#include "src/ui/menustates/EnergyStationState.h"
#include "src/ui/menustates/MenuViewState.h"
#include "src/ui/menustates/ShopViewState.h"
#include "src/ui/panels/HoldClosePanel.h"
#include "src/ui/panels/PanelRegistry.h"
#include "src/ui/panels/PanelTrigger.h"
#include "src/ui/profile/ProfileWindow.h"
#include "src/ui/profile/SignInWindow.h"
#include "src/ui/settings/AudioSettingsScreen.h"
#include "src/ui/settings/AudioVolumeSlider.h"
#include "src/ui/settings/LevelProgressWindow.h"
#include "src/ui/settings/SettingsWindow.h"
#include "src/ui/shop/ActionButton.h"
#include "src/ui/shop/CallbackButton.h"
#include "src/ui/shop/ExchangePanel.h"
#include "src/ui/shop/PaymentWindow.h"
#include "src/ui/shop/ResourceCostButton.h"
#include "src/ui/shop/ShopItemView.h"
#include "src/ui/shop/ShopWindow.h"
#include "src/ui/shop/TwoButtonBar.h"
#include "src/ui/widgets/CarouselEntry.h"
#include "src/ui/widgets/CarouselSelector.h"
#include "src/ui/widgets/DropdownClipPreview.h"
#include "src/ui/widgets/ItemStack.h"
#include "src/ui/widgets/PageTabs.h"
#include "src/ui/widgets/UiSpinner.h"
#include "src/ui/windows/InfoWindow.h"
#include "src/ui/windows/MessageWindow.h"
#include "src/ui/windows/PlatformHintWindow.h"
#include "src/ui/windows/VideoSurface.h"
#include "src/ui/windows/VideoWindow.h"

namespace brenloch {

void RegisterGameUiTypes() {
    // The class and the string are independent arguments. Renaming a class while keeping its
    // string leaves the registered name as it was, whereas changing the string changes the name
    // that scenes and prefabs must use. The list is kept in alphabetical order, unlike the
    // includes, which are grouped by directory.
    engine::RegisterType<ActionButton>("ActionButton");
    engine::RegisterType<AudioSettingsScreen>("AudioSettingsScreen");
    engine::RegisterType<AudioVolumeSlider>("AudioVolumeSlider");
    engine::RegisterType<AutoScrollWindow>("AutoScrollWindow");
    engine::RegisterType<BackActionWindow>("BackActionWindow");
    engine::RegisterType<BottomPaddingFollower>("BottomPaddingFollower");
    engine::RegisterType<CallbackButton>("CallbackButton");
    engine::RegisterType<CarouselEntry>("CarouselEntry");
    engine::RegisterType<CarouselSelector>("CarouselSelector");
    engine::RegisterType<ChildRowLayout>("ChildRowLayout");
    engine::RegisterType<CreditsScroll>("CreditsScroll");
    engine::RegisterType<DropdownClipPreview>("DropdownClipPreview");
    // The menu state classes are registered in the same way as the windows and widgets, and take
    // their alphabetical place among them.
    engine::RegisterType<EnergyStationState>("EnergyStationState");
    engine::RegisterType<ExchangePanel>("ExchangePanel");
    engine::RegisterType<HoldClosePanel>("HoldClosePanel");
    engine::RegisterType<InfoWindow>("InfoWindow");
    engine::RegisterType<ItemStack>("ItemStack");
    // Each template argument needs its own header, even for neighbours with similar names such as
    // this one and KeyboardLift.
    engine::RegisterType<KeyboardAwarePanel>("KeyboardAwarePanel");
    engine::RegisterType<KeyboardLift>("KeyboardLift");
    engine::RegisterType<LevelButton>("LevelButton");
    engine::RegisterType<LevelProgressWindow>("LevelProgressWindow");
    engine::RegisterType<LevelResultView>("LevelResultView");
    engine::RegisterType<MainMenuWindow>("MainMenuWindow");
    engine::RegisterType<MenuViewState>("MenuViewState");
    engine::RegisterType<MessageWindow>("MessageWindow");
    engine::RegisterType<ObjectiveWindow>("ObjectiveWindow");
    engine::RegisterType<PageTabs>("PageTabs");
    engine::RegisterType<PanelRegistry>("PanelRegistry");
    engine::RegisterType<PanelTrigger>("PanelTrigger");
    engine::RegisterType<PaymentWindow>("PaymentWindow");
    engine::RegisterType<PlatformHintWindow>("PlatformHintWindow");
    engine::RegisterType<ProfileWindow>("ProfileWindow");
    engine::RegisterType<PulseWindow>("PulseWindow");
    engine::RegisterType<ResourceCostButton>("ResourceCostButton");
    engine::RegisterType<ReturnWindow>("ReturnWindow");
    engine::RegisterType<SettingsWindow>("SettingsWindow");
    // The three names starting with Shop belong to three different classes. The compiler does not
    // compare a string with its class, so a swapped pair would still build and would bind each
    // name to the wrong component.
    engine::RegisterType<ShopItemView>("ShopItemView");
    engine::RegisterType<ShopViewState>("ShopViewState");
    engine::RegisterType<ShopWindow>("ShopWindow");
    engine::RegisterType<SignInWindow>("SignInWindow");
    engine::RegisterType<TitleMenuWindow>("TitleMenuWindow");
    engine::RegisterType<TopDownStackLayout>("TopDownStackLayout");
    engine::RegisterType<TwoButtonBar>("TwoButtonBar");
    engine::RegisterType<UiSpinner>("UiSpinner");
    engine::RegisterType<VerticalStackLayout>("VerticalStackLayout");
    engine::RegisterType<VideoSurface>("VideoSurface");
    engine::RegisterType<VideoWindow>("VideoWindow");
    engine::RegisterType<WindowOpener>("WindowOpener");
    // The account components keep their own list, so they are added there and not here. The two
    // lists have no name in common, and a new entry in either should keep it that way, so that a
    // name stands for one class.
    RegisterAccountTypes();
}

}  // namespace brenloch
