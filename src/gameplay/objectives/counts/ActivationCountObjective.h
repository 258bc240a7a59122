#pragma once

#include <vector>

#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/Objective.h"
#include "src/gameplay/objectives/counts/ActivationEntry.h"

namespace brenloch {

// Counts the enter events of its relays from the moment it starts, whether or not it is current; each
// shows its entry's object and hides the relay. When the count reaches the number of entries it
// completes, advancing from whichever objective is current then. A relay that fires twice counts twice.
// A relay on a remembered pickup collected on an earlier visit counts from the start, so the objective
// is finished by the rest; when such pickups alone fill the count, it completes as it begins.
class ActivationCountObjective : public Objective {
public:
    ENGINE_REFLECTED(ActivationCountObjective);

    void Start() override;
    void Begin() override;

    void OnEntryActivated(const ActivationEntry& entry);

    int count() const { return count_; }

    std::vector<ActivationEntry> entries;

private:
    static bool CollectedBefore(const ActivationEntry& entry);
    // Counts the entry: shows its object and hides the relay.
    void Count(const ActivationEntry& entry);

    int count_ = 0;
    bool filledBefore_ = false;
};

}  // namespace brenloch
