#pragma once

#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace brenloch {

// Paying with the main currency: the amount leaves the bank at the caller's position and the paid task
// is saved as a record, which marks its zone done.
class ResourceCost {
public:
    static constexpr std::string_view kNotEnoughText = "Not enough coins to pay for the task";

    // Whether the main currency's amount reaches the price; false without a resource bank.
    static bool CanAfford(const engine::Component* caller, int price);
    // False, with nothing changed, when the amount is below the price or there is no bank.
    static bool TrySpend(const engine::Component* caller, const std::string& taskKey, int price);
};

}  // namespace brenloch
