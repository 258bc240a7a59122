/*
 * Picks the current checkpoint of a list and rewrites the flags when a checkpoint is saved.
 * FlagSelected applies the choice of Select, while MakeCurrent sets the flags from the given
 * record without asking Select.
 */
#include "src/foundation/save/store/CurrentCheckpointRule.h"

namespace brenloch {

const CheckpointRecord* CurrentCheckpointRule::Select(const std::vector<CheckpointRecord>& list) {
    const CheckpointRecord* best = nullptr;
    const CheckpointRecord* lastCurrent = nullptr;
    for (const CheckpointRecord& record : list) {
        // On a tie the later record wins only if it is flagged current; otherwise the first one
        // found stays. A reached level 3 beats a current level 2.
        if (record.reached && (best == nullptr || record.level > best->level ||
                               (record.level == best->level && record.current))) {
            best = &record;
        }
        if (record.current) {
            lastCurrent = &record;
        }
    }
    return best ? best : lastCurrent;
}

void CurrentCheckpointRule::FlagSelected(std::vector<CheckpointRecord>& list) {
    const CheckpointRecord* current = Select(list);
    for (CheckpointRecord& record : list) {
        // Compares addresses, so of two equal records only the selected one is flagged.
        record.current = &record == current;
    }
}

CheckpointRecord CurrentCheckpointRule::MakeCurrent(std::vector<CheckpointRecord>& list,
                                                    CheckpointRecord record) {
    bool replaced = false;
    record.current = true;
    record.reached = true;
    for (CheckpointRecord& stored : list) {
        stored.current = false;
        // The reached flag is cleared before the id is compared, so a stored record with the same
        // id gets it back from the replacement below.
        if (stored.level == record.level) {
            stored.reached = false;
        }
        if (stored.id == record.id) {
            stored = record;
            replaced = true;
        }
    }
    if (!replaced) {
        list.push_back(record);
    }
    return record;
}

}  // namespace brenloch
