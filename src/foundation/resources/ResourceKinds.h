#pragma once

#include <string_view>

namespace brenloch {

// The small resource kinds that screens are configured with, and the resource bank ids they stand for.
// Scenes give the resource bank these same ids.
class ResourceKinds {
public:
    static constexpr int kMainCurrency = 1;
    static constexpr int kSecondCurrency = 2;
    static constexpr std::string_view kMainCurrencyId = "coins";
    static constexpr std::string_view kSecondCurrencyId = "gems";

    // The id of kind 1 or 2; the empty text for any other kind.
    static std::string_view GetResourceId(int kind);
};

}  // namespace brenloch
