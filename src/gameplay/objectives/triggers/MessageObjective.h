#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/Objective.h"

namespace brenloch {

class MessageTrigger;

// Completes when the player walks into it while it is current, opening its message on the way; the
// objective completes also when the message cannot open. Once finished it turns itself off.
class MessageObjective : public Objective {
public:
    ENGINE_REFLECTED(MessageObjective);

    void Finish(bool notify) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<MessageTrigger> messageTrigger;
};

}  // namespace brenloch
