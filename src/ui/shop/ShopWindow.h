#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/level/variants/IVariantShop.h"

namespace engine {
class Transform;
}

namespace brenloch {

class ShopItemView;
class VariantSelector;

// The shop: one row per variant of a variant selector, each showing its icon and price and buying or
// selecting the variant when clicked. A station opens the window and fills it; the selector refreshes it
// after every selection.
class ShopWindow : public UiWindow, public IVariantShop {
public:
    ENGINE_REFLECTED(ShopWindow);

    ShopWindow();

    void Awake() override;
    void Close() override;

    void Populate(VariantSelector& selector) override;
    void Refresh(VariantSelector& selector) override;

    const std::vector<engine::Ref<ShopItemView>>& views() const { return views_; }

    engine::Ref<ShopItemView> entryPrefab;
    engine::Ref<engine::Transform> listParent;

private:
    std::vector<engine::Ref<ShopItemView>> views_;
};

}  // namespace brenloch
