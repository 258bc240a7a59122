#pragma once

#include <string_view>

namespace brenloch {

class VariantSelector;

// The window that shows a variant selector's entries for sale. The selector and the shop view find it
// in the window manager under its name.
class IVariantShop {
public:
    // The name the window manager keeps the shop under.
    static constexpr std::string_view kWindowName = "Shop";

    virtual ~IVariantShop() = default;
    // While open: adds one row per entry of the selector, in entry order, after the rows already there.
    virtual void Populate(VariantSelector& selector) = 0;
    // While open: shows each entry again in the row made for it; entries without a row are left out.
    virtual void Refresh(VariantSelector& selector) = 0;
};

}  // namespace brenloch
