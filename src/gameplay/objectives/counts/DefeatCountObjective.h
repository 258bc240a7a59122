#pragma once

#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/Objective.h"
#include "src/gameplay/objectives/counts/HealthDeaths.h"

namespace engine {
class Text;
}

namespace brenloch {

class Health;

// Counts the deaths of its healths from the moment it begins, showing "count / total" on its label,
// and completes when all have died.
class DefeatCountObjective : public Objective {
public:
    ENGINE_REFLECTED(DefeatCountObjective);

    void Begin() override;
    void OnDestroy() override;

    int count() const { return count_; }

    std::vector<engine::Ref<Health>> trackedHealths;
    engine::Ref<engine::Text> counterLabel;

private:
    void OnDeath(std::size_t index);

    HealthDeaths deaths_;
    int count_ = 0;
};

}  // namespace brenloch
