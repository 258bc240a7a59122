#pragma once

#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/Objective.h"
#include "src/gameplay/objectives/counts/HealthDeaths.h"

namespace brenloch {

class Health;

// Counts the deaths of its healths from the moment it starts, whether or not it is current: when all
// have died it advances the sequence from whichever objective is current then (and saves that one).
class EventCountObjective : public Objective {
public:
    ENGINE_REFLECTED(EventCountObjective);

    void Start() override;
    void OnDestroy() override;
    void Finish(bool notify) override;

    int count() const { return count_; }

    std::vector<engine::Ref<Health>> trackedHealths;

private:
    void OnDeath(std::size_t index);

    HealthDeaths deaths_;
    int count_ = 0;
};

}  // namespace brenloch
