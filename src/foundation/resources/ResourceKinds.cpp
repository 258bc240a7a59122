/*
 * Maps a configured kind number to its resource bank id by a plain switch that keeps no state.
 */
#include "src/foundation/resources/ResourceKinds.h"

namespace brenloch {

std::string_view ResourceKinds::GetResourceId(int kind) {
    switch (kind) {
        case kMainCurrency:
            return kMainCurrencyId;
        case kSecondCurrency:
            return kSecondCurrencyId;
        default:
            return {};
    }
}

}  // namespace brenloch
