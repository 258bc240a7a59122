#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/windows/UiWindow.h"

namespace engine {
class Transform;
}

namespace brenloch {

class ShopItemView;
class VariantSelector;

// The shop: one row per variant of a variant selector, each showing its icon and price and buying or
// selecting the variant when clicked. A station opens the window and fills it; the selector refreshes it
// after every selection.
class ShopWindow : public UiWindow {
public:
    ENGINE_REFLECTED(ShopWindow);

    // The name the window manager keeps the shop under.
    static constexpr std::string_view kWindowName = "Shop";

    ShopWindow();

    void Awake() override;
    void Close() override;

    // While open: adds one row per entry of the selector, in entry order, after the rows already there.
    void Populate(VariantSelector& selector);
    // While open: shows each entry again in the row made for it; entries without a row are left out.
    void Refresh(VariantSelector& selector);

    const std::vector<engine::Ref<ShopItemView>>& views() const { return views_; }

    engine::Ref<ShopItemView> entryPrefab;
    engine::Ref<engine::Transform> listParent;

private:
    std::vector<engine::Ref<ShopItemView>> views_;
};

}  // namespace brenloch
