/*
 * Keeps healths and handler ids in two parallel lists, so one index serves for subscribing,
 * reporting and releasing.
 */
#include "src/gameplay/objectives/counts/HealthDeaths.h"

#include "src/level/health/Health.h"

namespace brenloch {

void HealthDeaths::Subscribe(const engine::Object& owner, const std::vector<engine::Ref<Health>>& healths,
                             DeathHandler onDeath) {
    // The old handlers must go before the lists are overwritten, as their ids are lost afterwards.
    ReleaseAll();
    healths_ = healths;
    // A null health keeps the placeholder 0, which holds the indices in step.
    handlers_.assign(healths.size(), 0);
    for (std::size_t i = 0; i < healths.size(); ++i) {
        if (healths[i] != nullptr)
            handlers_[i] = healths[i]->Died.Add(owner, [onDeath, i](Health&) { onDeath(i); });
    }
}

void HealthDeaths::Release(std::size_t index) {
    if (index < healths_.size() && healths_[index] != nullptr)
        healths_[index]->Died.Remove(handlers_[index]);
}

void HealthDeaths::ReleaseAll() {
    for (std::size_t i = 0; i < healths_.size(); ++i)
        Release(i);
}

}  // namespace brenloch
