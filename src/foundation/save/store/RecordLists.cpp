/*
 * Reads, searches and rewrites the record lists, each of which is loaded and saved as a whole
 * through EncryptedValueStore. A change to one record therefore loads the list, edits it and saves
 * all of it. Progress and resource records are edited in their caches, which the getters hand out
 * by reference; the other lists are fresh copies on every call, so editing one has no effect until
 * it is stored. Whoever replaces a cached list in the store must drop the caches afterwards, as
 * StoreServerLists does.
 */
#include "src/foundation/save/store/RecordLists.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/backend/ServerProfile.h"
#include "src/foundation/save/store/CurrentCheckpointRule.h"
#include "src/foundation/save/store/EncryptedValueStore.h"
#include "src/foundation/save/store/SaveKeys.h"

namespace brenloch {
namespace {

// A record without an id matches nothing, not even an empty id.
template <class T, class Id>
bool HasId(const T& record, Id id) {
    return record.id && *record.id == id;
}

// Every record with the entry's id is replaced by it; with none, the entry is appended.
template <class T>
void ReplaceAllOrAppend(std::vector<T>& list, const T& entry) {
    bool replaced = false;
    for (T& stored : list) {
        // The optional ids are compared directly, so two missing ids count as equal: an entry
        // without an id replaces every stored record that has none.
        if (stored.id == entry.id) {
            stored = entry;
            replaced = true;
        }
    }
    if (!replaced) {
        list.push_back(entry);
    }
}

}  // namespace

RecordLists::RecordLists(const EncryptedValueStore& values) : values_(values) {}

template <class T>
std::vector<T>& RecordLists::CachedList(std::optional<std::vector<T>>& cache, std::string_view key) const {
    // An empty cached list is loaded again on each call, so entries stored since then are picked
    // up; a list with entries is served from memory until the caches are dropped.
    if (!cache || cache->empty()) {
        cache = values_.LoadList<T>(key);
    }
    return *cache;
}

std::vector<ProgressEntry>& RecordLists::GetProgressEntries() {
    return CachedList(progressCache_, SaveKeys::kProgress);
}

std::vector<LevelRecord> RecordLists::GetLevelRecords() const {
    return values_.LoadList<LevelRecord>(SaveKeys::kLevels);
}

std::vector<CheckpointRecord> RecordLists::GetCheckpoints() const {
    return values_.LoadList<CheckpointRecord>(SaveKeys::kCheckpoints);
}

std::vector<VariantRecord> RecordLists::GetVariantRecords() const {
    return values_.LoadList<VariantRecord>(SaveKeys::kVariants);
}

std::vector<TaskRecord> RecordLists::GetTaskRecords() const {
    return values_.LoadList<TaskRecord>(SaveKeys::kTasks);
}

std::vector<ResourceRecord>& RecordLists::GetResourceRecords() {
    return CachedList(resourceCache_, SaveKeys::kResources);
}

std::optional<ProgressEntry> RecordLists::FindProgressEntry(std::string_view id) {
    const auto& list = GetProgressEntries();
    // The search runs from the front, so the first of several entries with one id is returned.
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const auto& entry) { return HasId(entry, id); });
    return found == list.end() ? std::nullopt : std::optional(*found);
}

std::optional<VariantRecord> RecordLists::FindVariantRecord(std::string_view id) const {
    const auto list = GetVariantRecords();
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const auto& record) { return HasId(record, id); });
    return found == list.end() ? std::nullopt : std::optional(*found);
}

ResourceRecord RecordLists::FindResourceRecord(std::string_view id, const ResourceRecord& fallback) {
    const auto& list = GetResourceRecords();
    // The search runs from the back, so the last record with the id wins; ResourceAutosave looks
    // for the record to replace in the same direction.
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [id](const auto& record) { return HasId(record, id); });
    return found == list.rend() ? fallback : *found;
}

std::unordered_map<std::string, TaskRecord> RecordLists::GetTaskRecordsById() const {
    const auto list = GetTaskRecords();
    std::unordered_map<std::string, TaskRecord> byId(list.size());
    for (const TaskRecord& record : list) {
        if (record.id) {
            // A later record overwrites an earlier one with the same id: scores 10 and then 20
            // under one id leave 20 in the map. FindTaskRecord inherits this choice.
            byId.insert_or_assign(*record.id, record);
        }
    }
    return byId;
}

std::optional<TaskRecord> RecordLists::FindTaskRecord(std::string_view id) const {
    const auto byId = GetTaskRecordsById();
    const auto found = byId.find(std::string(id));
    return found == byId.end() ? std::nullopt : std::optional(found->second);
}

std::optional<LevelRecord> RecordLists::FindLevelRecord(int level) const {
    const auto list = GetLevelRecords();
    const auto found = std::find_if(list.rbegin(), list.rend(),
                                    [level](const LevelRecord& record) { return record.level == level; });
    return found == list.rend() ? std::nullopt : std::optional(*found);
}

std::vector<CheckpointRecord> RecordLists::GetCheckpointsInScene(std::string_view scene) const {
    std::vector<CheckpointRecord> inScene;
    for (const CheckpointRecord& record : GetCheckpoints()) {
        if (record.sceneName == scene) {
            inScene.push_back(record);
        }
    }
    return inScene;
}

std::optional<CheckpointRecord> RecordLists::GetCurrentCheckpoint() const {
    const auto list = GetCheckpoints();
    // Select returns a pointer, null when there is no current checkpoint; the list has to stay in
    // a local variable until the record is copied out below.
    const CheckpointRecord* current = CurrentCheckpointRule::Select(list);
    return current ? std::optional(*current) : std::nullopt;
}

void RecordLists::StoreProgressEntries(const std::vector<ProgressEntry>& list) const {
    values_.Save(SaveKeys::kProgress, list);
}

void RecordLists::StoreLevelRecords(const std::vector<LevelRecord>& list) const {
    values_.Save(SaveKeys::kLevels, list);
}

void RecordLists::StoreVariantRecords(const std::vector<VariantRecord>& list) const {
    values_.Save(SaveKeys::kVariants, list);
}

void RecordLists::StoreResourceRecords(const std::vector<ResourceRecord>& list) const {
    values_.Save(SaveKeys::kResources, list);
}

void RecordLists::StoreCheckpoints(std::vector<CheckpointRecord> list) const {
    // The list is taken by value, so the flags change in this copy and the caller's list stays as
    // it was.
    CurrentCheckpointRule::FlagSelected(list);
    values_.Save(SaveKeys::kCheckpoints, list);
}

void RecordLists::StoreTaskRecords(std::vector<TaskRecord> list) const {
    for (TaskRecord& record : list) {
        record.synced = true;
    }
    values_.Save(SaveKeys::kTasks, list);
}

void RecordLists::StoreServerLists(const ServerProfile& server) {
    StoreResourceRecords(server.resourceRecords.value_or(std::vector<ResourceRecord>{}));
    StoreLevelRecords(server.levelRecords.value_or(std::vector<LevelRecord>{}));
    StoreVariantRecords(server.variantRecords.value_or(std::vector<VariantRecord>{}));
    // The current flag is worked out again here instead of being taken from the server's records.
    StoreCheckpoints(server.checkpoints.value_or(std::vector<CheckpointRecord>{}));
    StoreProgressEntries(server.progressEntries.value_or(std::vector<ProgressEntry>{}));
    // Saved directly, because StoreTaskRecords would mark every record synced and lose the flags
    // the server sent.
    values_.Save(SaveKeys::kTasks, server.taskRecords.value_or(std::vector<TaskRecord>{}));
    // Without this, the getters would go on serving the old lists, and StoreCachedResourceRecords
    // could write the old resources over the new ones.
    DropCaches();
}

void RecordLists::PutProgressEntry(const ProgressEntry& entry) {
    // The reference is to the cache itself, so the edit below updates memory and the store
    // together.
    auto& list = GetProgressEntries();
    ReplaceAllOrAppend(list, entry);
    StoreProgressEntries(list);
}

void RecordLists::PutVariantRecord(const VariantRecord& record) const {
    auto list = GetVariantRecords();
    ReplaceAllOrAppend(list, record);
    StoreVariantRecords(list);
}

// Nothing is replaced: storing level 3 twice leaves two records, and FindLevelRecord, searching
// from the back, returns the second.
void RecordLists::AppendLevelRecord(const LevelRecord& record) const {
    auto list = GetLevelRecords();
    list.push_back(record);
    StoreLevelRecords(list);
}

CheckpointRecord RecordLists::PutCheckpoint(CheckpointRecord record) const {
    auto list = GetCheckpoints();
    CheckpointRecord stored = CurrentCheckpointRule::MakeCurrent(list, std::move(record));
    // MakeCurrent has already put the record into the list and set it as current, so the list is
    // saved as it left it, without another pass through StoreCheckpoints.
    values_.Save(SaveKeys::kCheckpoints, list);
    engine::PlayerPrefs::Save();
    return stored;
}

void RecordLists::PutTaskRecord(const std::string& id, const TaskRecord& record) const {
    engine::Debug::Log("Task records stored: " + std::to_string(GetTaskRecords().size()));
    if (StoreTaskRecord(id, record)) {
        engine::Debug::Log("New task record with score " + std::to_string(record.score));
    }
}

void RecordLists::RewriteTaskRecord(const std::string& id, const TaskRecord& record) const {
    StoreTaskRecord(id, record);
}

// The id only picks the record to replace. The new record is stored with its own id, so the two
// should agree or later lookups by this id will miss it.
bool RecordLists::StoreTaskRecord(const std::string& id, const TaskRecord& record) const {
    auto list = GetTaskRecords();
    const auto found =
        std::find_if(list.begin(), list.end(), [&id](const TaskRecord& stored) { return HasId(stored, id); });
    // Worked out before push_back, which invalidates the iterator the comparison needs.
    const bool appended = found == list.end();
    if (appended) {
        list.push_back(record);
    } else {
        *found = record;
    }
    values_.Save(SaveKeys::kTasks, list);
    return appended;
}

void RecordLists::StoreCachedResourceRecords() const {
    if (resourceCache_) {
        StoreResourceRecords(*resourceCache_);
    }
}

void RecordLists::DropCaches() {
    resourceCache_.reset();
    progressCache_.reset();
}

}  // namespace brenloch
