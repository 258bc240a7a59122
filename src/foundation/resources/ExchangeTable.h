#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/foundation/resources/ExchangeRate.h"
#include "src/foundation/resources/ResourceKinds.h"

namespace brenloch {

// The rates at which an offered resource converts into another, keyed by the offered resource's id. A new
// table converts 100 of the second currency into 1 of the main currency.
class ExchangeTable {
public:
    static constexpr std::string_view kMainCurrencyId = ResourceKinds::kMainCurrencyId;
    static constexpr std::string_view kSecondCurrencyId = ResourceKinds::kSecondCurrencyId;

    // Leftover and result of an exchange.
    using Outcome = std::pair<ResourceAmount, ResourceAmount>;

    ExchangeTable();

    // As many whole units as the offer buys, and what is left of the offer; both empty for an offer without
    // a rate.
    Outcome Convert(const ResourceAmount& offer) const;
    // True only when the offer converts into `wantedId`; else an empty outcome.
    bool TryConvert(const ResourceAmount& offer, std::string_view wantedId, Outcome& outcome) const;
    std::vector<ExchangeRate> GetAll() const;
    void SetRate(const ExchangeRate& rate);

private:
    std::map<std::string, ExchangeRate, std::less<>> rates_;
};

}  // namespace brenloch
