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
#include "src/ui/panels/HoldClosePanel.h"
#include "src/ui/panels/PanelRegistry.h"
#include "src/ui/panels/PanelTrigger.h"
#include "src/ui/shop/ActionButton.h"
#include "src/ui/shop/CallbackButton.h"
#include "src/ui/shop/ExchangePanel.h"
#include "src/ui/shop/PaymentWindow.h"
#include "src/ui/shop/ResourceCostButton.h"
#include "src/ui/shop/ShopItemView.h"
#include "src/ui/shop/ShopWindow.h"
#include "src/ui/shop/TwoButtonBar.h"
#include "src/ui/widgets/CanvasAutoDisable.h"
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
    engine::RegisterType<CanvasAutoDisable>("CanvasAutoDisable");
    engine::RegisterType<ChildRowLayout>("ChildRowLayout");
    engine::RegisterType<VerticalStackLayout>("VerticalStackLayout");
    engine::RegisterType<KeyboardAwarePanel>("KeyboardAwarePanel");
    engine::RegisterType<KeyboardLift>("KeyboardLift");
    engine::RegisterType<TopDownStackLayout>("TopDownStackLayout");
    engine::RegisterType<BottomPaddingFollower>("BottomPaddingFollower");
    engine::RegisterType<PanelRegistry>("PanelRegistry");
    engine::RegisterType<HoldClosePanel>("HoldClosePanel");
    engine::RegisterType<PanelTrigger>("PanelTrigger");
    engine::RegisterType<ShopWindow>("ShopWindow");
    engine::RegisterType<ShopItemView>("ShopItemView");
    engine::RegisterType<PaymentWindow>("PaymentWindow");
    engine::RegisterType<ResourceCostButton>("ResourceCostButton");
    engine::RegisterType<ExchangePanel>("ExchangePanel");
    engine::RegisterType<ActionButton>("ActionButton");
    engine::RegisterType<CallbackButton>("CallbackButton");
    engine::RegisterType<TwoButtonBar>("TwoButtonBar");
    engine::RegisterType<ItemStack>("ItemStack");
    engine::RegisterType<UiSpinner>("UiSpinner");
    engine::RegisterType<DropdownClipPreview>("DropdownClipPreview");
    engine::RegisterType<PageTabs>("PageTabs");
    engine::RegisterType<CarouselSelector>("CarouselSelector");
    engine::RegisterType<CarouselEntry>("CarouselEntry");
    engine::RegisterType<HealthBar>("HealthBar");
    engine::RegisterType<HealthBarIcon>("HealthBarIcon");
    engine::RegisterType<ObjectiveWindow>("ObjectiveWindow");
    engine::RegisterType<MessageWindow>("MessageWindow");
    engine::RegisterType<InfoWindow>("InfoWindow");
    engine::RegisterType<PlatformHintWindow>("PlatformHintWindow");
    engine::RegisterType<VideoWindow>("VideoWindow");
    engine::RegisterType<VideoSurface>("VideoSurface");
    RegisterAccountTypes();
}

}  // namespace brenloch
