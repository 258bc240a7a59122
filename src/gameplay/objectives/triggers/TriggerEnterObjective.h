#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/Objective.h"

namespace brenloch {

// Completes when the player enters its trigger while it is the current objective.
class TriggerEnterObjective : public Objective {
public:
    ENGINE_REFLECTED(TriggerEnterObjective);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace brenloch
