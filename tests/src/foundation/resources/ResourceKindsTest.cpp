/*
 * Pins the mapping from kind numbers to currency ids: 1 and 2 give the exchange table's main and
 * second currency, two different ids, while the neighbouring numbers 0 and 3 give an empty id.
 */
#include <gtest/gtest.h>

#include "src/foundation/resources/ExchangeTable.h"
#include "src/foundation/resources/ResourceKinds.h"

namespace {

using brenloch::ResourceKinds;

TEST(ResourceKindsTest, KindsOneAndTwoAreTheBanksCurrenciesAndOthersAreEmpty) {
    const std::pair<int, std::string_view> cases[] = {
        {1, brenloch::ExchangeTable::kMainCurrencyId},
        {2, brenloch::ExchangeTable::kSecondCurrencyId},
        {0, ""},
        {3, ""},
    };
    for (const auto& [kind, id] : cases)
        EXPECT_EQ(ResourceKinds::GetResourceId(kind), id) << kind;
    EXPECT_NE(ResourceKinds::GetResourceId(1), ResourceKinds::GetResourceId(2));
}

}  // namespace
