#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/Objective.h"

namespace brenloch {

// Completes when the player enters its trigger while it is current and completeOnEnter is set; once
// finished (or skipped) the component turns itself off.
class TriggerZoneObjective : public Objective {
public:
    ENGINE_REFLECTED(TriggerZoneObjective);

    void Finish(bool notify) override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool completeOnEnter = true;
};

}  // namespace brenloch
