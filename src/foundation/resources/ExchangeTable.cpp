/*
 * Keeps one exchange rate per offered resource and converts offers in whole units. SetRate
 * replaces an earlier rate for the same offered id, and TryConvert narrows Convert to one wanted
 * result.
 */
#include "src/foundation/resources/ExchangeTable.h"

namespace brenloch {

ExchangeTable::ExchangeTable() {
    SetRate({{std::string(kSecondCurrencyId), 100}, {std::string(kMainCurrencyId), 1}});
}

void ExchangeTable::SetRate(const ExchangeRate& rate) {
    rates_[rate.from.id] = rate;
}

ExchangeTable::Outcome ExchangeTable::Convert(const ResourceAmount& offer) const {
    const auto found = rates_.find(offer.id);
    // A rate that asks for 0 would divide by zero below.
    if (found == rates_.end() || found->second.from.count == 0) {
        return {};
    }
    const ExchangeRate& rate = found->second;
    // Integer division drops the partial unit: 250 at 100 to 1 gives 2 units, leaving 50.
    const int units = offer.count / rate.from.count;
    return {{offer.id, offer.count - units * rate.from.count}, {rate.to.id, units * rate.to.count}};
}

bool ExchangeTable::TryConvert(const ResourceAmount& offer, std::string_view wantedId,
                               Outcome& outcome) const {
    outcome = Convert(offer);
    if (outcome.second.id != wantedId) {
        outcome = {};
        return false;
    }
    return true;
}

std::vector<ExchangeRate> ExchangeTable::GetAll() const {
    std::vector<ExchangeRate> all;
    for (const auto& [id, rate] : rates_) {
        all.push_back(rate);
    }
    return all;
}

}  // namespace brenloch
