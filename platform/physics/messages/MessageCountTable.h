#pragma once

#include <utility>
#include <vector>

#include "platform/physics/messages/PhysicsMessageCounts.h"

namespace engine {

// How many physics messages each game object was sent, by instance id. The counts sit in one list sorted
// by id, which only allocates when it outgrows its capacity, not for each object counted.
class MessageCountTable {
public:
    void Count(int objectId, int PhysicsMessageCounts::*counter);
    PhysicsMessageCounts For(int objectId) const;
    void Clear() { entries_.clear(); }

private:
    using Entry = std::pair<int, PhysicsMessageCounts>;
    std::vector<Entry> entries_;
};

}  // namespace engine
