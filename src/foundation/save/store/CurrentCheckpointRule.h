#pragma once

#include <vector>

#include "src/foundation/save/records/CheckpointRecord.h"

namespace brenloch {

// Which checkpoint of a list is the current one, and how saving a checkpoint changes the list.
class CurrentCheckpointRule {
public:
    // The reached checkpoint of the highest level (a current one wins a tie), else the last one flagged
    // current, else none; points into the list.
    static const CheckpointRecord* Select(const std::vector<CheckpointRecord>& list);
    // Flags exactly the checkpoint that Select picks as current.
    static void FlagSelected(std::vector<CheckpointRecord>& list);
    // The record becomes the one current and reached checkpoint: every other loses the current flag, the
    // others of its level lose the reached flag, and it replaces those with its id or is appended.
    // Returns the record as stored.
    static CheckpointRecord MakeCurrent(std::vector<CheckpointRecord>& list, CheckpointRecord record);
};

}  // namespace brenloch
