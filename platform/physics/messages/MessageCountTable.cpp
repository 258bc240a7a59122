/*
 * Keeps message counts in a vector sorted by object id, so that counting and lookup both find an
 * entry by binary search.
 */
#include "platform/physics/messages/MessageCountTable.h"

#include <algorithm>

namespace engine {
namespace {

bool EntryBefore(const std::pair<int, PhysicsMessageCounts>& entry, int objectId) {
    return entry.first < objectId;
}

}  // namespace

void MessageCountTable::Count(int objectId, int PhysicsMessageCounts::*counter) {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), objectId, EntryBefore);
    // Inserting at the lower bound keeps the list sorted. A new entry starts from zero counts.
    if (at == entries_.end() || at->first != objectId)
        at = entries_.insert(at, Entry{objectId, {}});
    ++(at->second.*counter);
}

PhysicsMessageCounts MessageCountTable::For(int objectId) const {
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), objectId, EntryBefore);
    return at != entries_.end() && at->first == objectId ? at->second : PhysicsMessageCounts{};
}

}  // namespace engine
