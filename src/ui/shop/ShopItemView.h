#pragma once

#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/ui/shop/ShopItem.h"

namespace engine {
class Behaviour;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace brenloch {

// One row of the shop: the variant's icon, its price or the owned text, the icon of the currency it costs
// and a mark while it is the selected variant. Its button buys the variant when the player can pay, or
// selects it when it is already owned.
class ShopItemView : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ShopItemView);

    static constexpr std::string_view kOwnedText = "Owned";

    // Shows the item. The first call attaches the buy button to this item; later calls only update what
    // is shown (the shop binds a view to the same entry every time).
    void Bind(const ShopItem& item);
    // Selects an owned item; buys an item the bank can pay for; otherwise nothing.
    void OnBuyClicked();

    const ShopItem& item() const { return item_; }
    bool wired() const { return wired_; }

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> priceLabel;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::Sprite> secondCurrencySprite;
    engine::Ref<engine::Sprite> mainCurrencySprite;
    // Enabled exactly while the item is the selected variant.
    engine::Ref<engine::Behaviour> selectionMark;
    engine::Ref<engine::Button> buyButton;

private:
    ShopItem item_;
    bool wired_ = false;
};

}  // namespace brenloch
