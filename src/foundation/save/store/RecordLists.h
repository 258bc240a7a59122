#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "src/foundation/save/records/CheckpointRecord.h"
#include "src/foundation/save/records/LevelRecord.h"
#include "src/foundation/save/records/ProgressEntry.h"
#include "src/foundation/save/records/ResourceRecord.h"
#include "src/foundation/save/records/TaskRecord.h"
#include "src/foundation/save/records/VariantRecord.h"

namespace brenloch {

class EncryptedValueStore;
struct ServerProfile;

// The six record lists, each stored whole under its key. The progress and resource lists are kept in
// memory once read; the others are read on every call.
class RecordLists {
public:
    explicit RecordLists(const EncryptedValueStore& values);

    // Nothing usable stored gives an empty list. The cached lists are returned by reference to the cache,
    // which stays valid until DropCaches.
    std::vector<ProgressEntry>& GetProgressEntries();
    std::vector<LevelRecord> GetLevelRecords() const;
    std::vector<CheckpointRecord> GetCheckpoints() const;
    std::vector<VariantRecord> GetVariantRecords() const;
    std::vector<TaskRecord> GetTaskRecords() const;
    std::vector<ResourceRecord>& GetResourceRecords();

    std::optional<ProgressEntry> FindProgressEntry(std::string_view id);
    std::optional<VariantRecord> FindVariantRecord(std::string_view id) const;
    ResourceRecord FindResourceRecord(std::string_view id, const ResourceRecord& fallback);
    std::optional<TaskRecord> FindTaskRecord(std::string_view id) const;
    // Records without an id cannot be looked up and are left out.
    std::unordered_map<std::string, TaskRecord> GetTaskRecordsById() const;
    // With two records of one level, the later one.
    std::optional<LevelRecord> FindLevelRecord(int level) const;
    std::vector<CheckpointRecord> GetCheckpointsInScene(std::string_view scene) const;
    std::optional<CheckpointRecord> GetCurrentCheckpoint() const;

    void StoreProgressEntries(const std::vector<ProgressEntry>& list) const;
    void StoreLevelRecords(const std::vector<LevelRecord>& list) const;
    void StoreVariantRecords(const std::vector<VariantRecord>& list) const;
    void StoreResourceRecords(const std::vector<ResourceRecord>& list) const;
    // Flags exactly the checkpoint that CurrentCheckpointRule selects as current.
    void StoreCheckpoints(std::vector<CheckpointRecord> list) const;
    // Marks every record synced: the list came from the backend.
    void StoreTaskRecords(std::vector<TaskRecord> list) const;
    // Every list of the profile as given (the task records' synced flags included); a list it left out is
    // stored empty. Drops the caches.
    void StoreServerLists(const ServerProfile& server);

    // Single records: each replaces the stored ones with its id or is appended, then the list is stored.
    void PutProgressEntry(const ProgressEntry& entry);
    void PutVariantRecord(const VariantRecord& record) const;
    void AppendLevelRecord(const LevelRecord& record) const;
    // Makes the record the current checkpoint, stores the list and flushes the preferences; the record as
    // stored.
    CheckpointRecord PutCheckpoint(CheckpointRecord record) const;
    // Replaces the first record stored under the id or appends the record, and logs the list's count
    // before it and, for a record new to the list, its score.
    void PutTaskRecord(const std::string& id, const TaskRecord& record) const;
    // The same without a word: a record put earlier in the same save, stored again as its upload ended.
    void RewriteTaskRecord(const std::string& id, const TaskRecord& record) const;

    // Stores the cached resource list; nothing when the cache was dropped, since storing it then would
    // write null over the list stored meanwhile.
    void StoreCachedResourceRecords() const;
    bool hasResourceCache() const { return resourceCache_.has_value(); }
    void DropCaches();

private:
    // Puts the record into the stored list; true when it was appended.
    bool StoreTaskRecord(const std::string& id, const TaskRecord& record) const;
    template <class T>
    std::vector<T>& CachedList(std::optional<std::vector<T>>& cache, std::string_view key) const;

    const EncryptedValueStore& values_;
    std::optional<std::vector<ProgressEntry>> progressCache_;
    std::optional<std::vector<ResourceRecord>> resourceCache_;
};

}  // namespace brenloch
