#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/Objective.h"
#include "src/gameplay/objectives/counts/HealthDeaths.h"
#include "src/gameplay/objectives/counts/TargetEntry.h"

namespace engine {
class Text;
}

namespace brenloch {

// Counts the deaths of its targets while it is enabled, whether or not it is current, showing
// "count / total" on its label. Each death plays the target's particles, hides its object and sends its
// animator's object jumping to the target point. When all are down it completes, advancing from whichever
// objective is current then.
class TargetCountObjective : public Objective {
public:
    ENGINE_REFLECTED(TargetCountObjective);

    static constexpr std::string_view kDownTrigger = "Down";
    static constexpr std::string_view kLandedTrigger = "Landed";
    static constexpr float kJumpPower = 3.0f;
    static constexpr float kJumpSeconds = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    int count() const { return count_; }

    std::vector<TargetEntry> entries;
    engine::Ref<engine::Text> counterLabel;

private:
    void OnDeath(std::size_t index);
    void ShowDown(const TargetEntry& entry);

    HealthDeaths deaths_;
    int count_ = 0;
};

}  // namespace brenloch
