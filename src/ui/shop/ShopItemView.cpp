/*
 * Draws one variant's entry and handles its buy button. Bind fills whichever widgets are set and,
 * until the button is wired, stores the item; OnBuyClicked looks the entry up again through that
 * stored item, so it acts on the flags at the time of the click. The owned state lives in the
 * selector, not here, and the price or owned text changes only with the next Bind.
 */
#include "src/ui/shop/ShopItemView.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Button.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/resources/ResourceKinds.h"
#include "src/level/variants/VariantSelector.h"

namespace brenloch {

void ShopItemView::Reflect(engine::TypeBuilder<ShopItemView>& type) {
    type.Field("iconImage", &ShopItemView::iconImage)
        .Field("priceLabel", &ShopItemView::priceLabel)
        .Field("currencyImage", &ShopItemView::currencyImage)
        .Field("secondCurrencySprite", &ShopItemView::secondCurrencySprite)
        .Field("mainCurrencySprite", &ShopItemView::mainCurrencySprite)
        .Field("selectionMark", &ShopItemView::selectionMark)
        .Field("buyButton", &ShopItemView::buyButton)
        .Method("OnBuyClicked", &ShopItemView::OnBuyClicked);
}
ENGINE_REFLECTION(ShopItemView);

void ShopItemView::Bind(const ShopItem& item) {
    const VariantEntry* entry = item.entry();
    if (entry == nullptr) {
        engine::Debug::LogError("Shop item view was given an item its selector does not have.", this);
        return;
    }
    // Once the button is wired the stored item is fixed: binding a different item would redraw the
    // row while clicks still act on the first.
    if (!wired_)
        item_ = item;
    if (iconImage != nullptr)
        iconImage->SetSprite(entry->icon);
    if (priceLabel != nullptr)
        priceLabel->SetText(entry->owned ? std::string(kOwnedText) : std::to_string(entry->price));
    if (selectionMark != nullptr)
        selectionMark->SetEnabled(entry->selected);
    // A currency that matches neither kind leaves the image's present sprite in place.
    if (currencyImage != nullptr) {
        if (entry->currencyId == ResourceKinds::GetResourceId(ResourceKinds::kSecondCurrency))
            currencyImage->SetSprite(secondCurrencySprite);
        else if (entry->currencyId == ResourceKinds::GetResourceId(ResourceKinds::kMainCurrency))
            currencyImage->SetSprite(mainCurrencySprite);
    }
    // Without a buy button the view never becomes wired, so each Bind stores its item anew.
    if (wired_ || buyButton == nullptr)
        return;
    buyButton->onClick().AddListener(*this, [self = engine::Ref<ShopItemView>(this)] {
        if (self != nullptr)
            self->OnBuyClicked();
    });
    wired_ = true;
}

void ShopItemView::OnBuyClicked() {
    PlayClickSound();
    // The live entry: once bought it reads owned, so a second click selects without charging again.
    const VariantEntry* entry = item_.entry();
    if (entry == nullptr)
        return;
    // Id, currency and price are copied out before Select, so nothing after that call reads
    // through the entry pointer.
    const std::string id = entry->id;
    if (entry->owned) {
        item_.selector->Select(id);
        return;
    }
    // Holding exactly the price is enough: at a price of 50, an amount of 50 buys and 49 does
    // nothing.
    const engine::Ref<ResourceBank> bank = ResourceBank::Instance();
    if (bank == nullptr || bank->GetAmount(entry->currencyId) < static_cast<float>(entry->price))
        return;
    const std::string currencyId = entry->currencyId;
    const int price = entry->price;
    item_.selector->Select(id);
    bank->Add(currencyId, -static_cast<float>(price));
}

}  // namespace brenloch
