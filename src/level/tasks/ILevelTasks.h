#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"

namespace brenloch {

// The level's owner of its task zones as the windows see it: the task record keys, the payment for the
// task on offer and where the tasks the player may go to are.
class ILevelTasks {
public:
    static constexpr std::string_view kKeyPrefix = "task.";
    static constexpr std::string_view kKeySeparator = ".";

    // The owner whose wake-up ran last; empty once it is destroyed.
    static engine::Ref<ILevelTasks> Current();
    // Makes `tasks` the owner Current returns.
    static void SetCurrent(ILevelTasks& tasks);
    // The task record key of the zone at `index` (0-based) in `level`.
    static std::string BuildTaskKey(int level, int index);

    virtual ~ILevelTasks() = default;
    // Whether the main currency reaches the task's price; false without a resource bank.
    virtual bool CanAfford() const = 0;
    // Pays the price for the current zone when it is next; false otherwise or when the bank is short.
    virtual bool TryPay() = 0;
    // Where the zone of the task saved under `key` is while its task is next or done; none for a key no
    // zone has and for a locked zone.
    virtual std::optional<engine::Vector3> ReachableTaskPosition(std::string_view key) const = 0;
};

}  // namespace brenloch
