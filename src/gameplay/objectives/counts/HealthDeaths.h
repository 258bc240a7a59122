#pragma once

#include <functional>
#include <vector>

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"

namespace brenloch {

class Health;

// Listens to the died events of a list of healths and reports each death with the health's index. A
// health stays subscribed until it is released; destroyed ones simply stop reporting.
class HealthDeaths {
public:
    using DeathHandler = std::function<void(std::size_t index)>;

    // Calls onDeath with a health's index when it dies; the handlers belong to owner.
    void Subscribe(const engine::Object& owner, const std::vector<engine::Ref<Health>>& healths,
                   DeathHandler onDeath);
    void Release(std::size_t index);
    void ReleaseAll();

private:
    std::vector<engine::Ref<Health>> healths_;
    std::vector<engine::MulticastEvent<Health&>::HandlerId> handlers_;
};

}  // namespace brenloch
