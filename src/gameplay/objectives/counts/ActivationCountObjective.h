#pragma once

#include <vector>

#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/Objective.h"
#include "src/gameplay/objectives/counts/ActivationEntry.h"

namespace brenloch {

// Counts the enter events of its relays from the moment it starts, whether or not it is current; each
// shows its entry's object and hides the relay. When the count reaches the number of entries it
// completes, advancing from whichever objective is current then. A relay that fires twice counts twice.
class ActivationCountObjective : public Objective {
public:
    ENGINE_REFLECTED(ActivationCountObjective);

    void Start() override;

    void OnEntryActivated(const ActivationEntry& entry);

    int count() const { return count_; }

    std::vector<ActivationEntry> entries;

private:
    int count_ = 0;
};

}  // namespace brenloch
