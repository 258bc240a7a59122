/*
 * Keeps unaccepted changes in encrypted lists per account and lays them over a profile that
 * arrives from the server. Keep loads a list, replaces or appends the record and stores the list
 * again; Accept loads the same list and removes the record once it is accepted. MergeInto reads
 * the lists without changing them, so a record goes on overriding the server's copy until Accept
 * removes it. The record type selects both the storage key and the identity at compile time.
 */
#include "src/foundation/save/store/PendingChanges.h"

#include <algorithm>
#include <type_traits>

#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/backend/ServerProfile.h"
#include "src/foundation/save/crypto/MessageDigest.h"
#include "src/foundation/save/store/CurrentCheckpointRule.h"
#include "src/foundation/save/store/EncryptedValueStore.h"
#include "src/foundation/save/store/SaveKeys.h"

namespace brenloch {
namespace {

// Enough of the token's digest to tell accounts apart without writing the token into a key.
constexpr std::size_t kAccountMarkLength = 16;

// An empty tag that carries the record type, so a PendingKindKey overload can be chosen without
// building a record. A kind that has no overload does not compile.
template <class Record>
using PendingKind = std::type_identity<Record>;

std::string_view PendingKindKey(PendingKind<ProgressEntry>) {
    return SaveKeys::kProgress;
}
std::string_view PendingKindKey(PendingKind<CheckpointRecord>) {
    return SaveKeys::kCheckpoints;
}
std::string_view PendingKindKey(PendingKind<LevelRecord>) {
    return SaveKeys::kLevels;
}
std::string_view PendingKindKey(PendingKind<TaskRecord>) {
    return SaveKeys::kTasks;
}
std::string_view PendingKindKey(PendingKind<VariantRecord>) {
    return SaveKeys::kVariants;
}

// What makes two records of a kind changes of the same thing.
template <class Record>
auto PendingIdentity(const Record& record) {
    // Progress, task and variant ids are optional, and two empty optionals compare equal, so
    // records without an id replace one another.
    return record.id;
}
// Chosen over the template for level records because a non-template overload wins when both match
// equally well.
auto PendingIdentity(const LevelRecord& record) {
    return record.level;
}

// Decides only which record gets replaced. Accept compares whole records instead.
template <class Record>
bool SamePendingIdentity(const Record& a, const Record& b) {
    return PendingIdentity(a) == PendingIdentity(b);
}

// Every record of the record's identity is replaced by it; with none, it is appended.
template <class Record>
void UpsertPending(std::vector<Record>& list, const Record& record) {
    // The loop goes on after a match, so duplicates of one identity all become the same record and
    // a later Accept removes them together.
    bool replaced = false;
    for (Record& stored : list) {
        if (SamePendingIdentity(stored, record)) {
            stored = record;
            replaced = true;
        }
    }
    if (!replaced) {
        list.push_back(record);
    }
}

// A list of the server's profile, made empty when the profile left it out.
template <class Record>
std::vector<Record>& MergedList(std::optional<std::vector<Record>>& list) {
    // Both branches give a reference into the optional, so the caller's changes land in the
    // profile itself.
    return list ? *list : list.emplace();
}

// Even without pending records, a list the profile left out becomes an empty one.
template <class Record>
void UpsertAllPending(std::optional<std::vector<Record>>& list, const std::vector<Record>& pending) {
    std::vector<Record>& records = MergedList(list);
    for (const Record& record : pending) {
        UpsertPending(records, record);
    }
}

// The form Key produces, but without the dot and the account mark, so it cannot equal an account's
// key.
std::string UnmarkedSnapshotsKey() {
    return std::string(SaveKeys::kResources) + std::string(SaveKeys::kPendingSuffix);
}

}  // namespace

// Only a reference is kept, so the value store must outlive this object.
PendingChanges::PendingChanges(const EncryptedValueStore& values) : values_(values) {}

// Joins the kind, the pending suffix, a dot and the first 16 hex digits of the digest. Reading and
// writing both build their key here, which is how they meet at the same list.
std::string PendingChanges::Key(std::string_view kind, std::string_view session) {
    return std::string(kind) + std::string(SaveKeys::kPendingSuffix) + "." +
           MessageDigest::Sha256Hex(session).substr(0, kAccountMarkLength);
}

template <class Record>
std::vector<Record> PendingChanges::Records(std::string_view session) const {
    if (session.empty()) {
        return {};
    }
    // An absent or unreadable list comes back empty, so the next Keep starts a new one.
    return values_.LoadList<Record>(Key(PendingKindKey(PendingKind<Record>{}), session));
}

PendingChanges::Snapshots PendingChanges::ResourceSnapshots(std::string_view session) const {
    if (session.empty()) {
        return {};
    }
    // Each element is a whole resource list, unlike the flat lists of the other kinds.
    return values_.Load(Key(SaveKeys::kResources, session), Snapshots{});
}

template <class Record>
void PendingChanges::StoreRecords(std::string_view session, const std::vector<Record>& list) const {
    values_.Save(Key(PendingKindKey(PendingKind<Record>{}), session), list);
}

template <class Record>
void PendingChanges::Keep(std::string_view session, const Record& record) const {
    if (session.empty()) {
        return;
    }
    // The whole list is read, changed and written back. A replaced record keeps its position, so
    // the list order is that of first appearance, not of the latest change.
    std::vector<Record> list = Records<Record>(session);
    UpsertPending(list, record);
    StoreRecords(session, list);
}

template <class Record>
void PendingChanges::Accept(std::string_view session, const Record& record) const {
    std::vector<Record> list = Records<Record>(session);
    // Compares every field. If a task with score 10 is being sent and Keep then stores score 12,
    // accepting the 10 erases nothing and the 12 stays pending. Without a session the list is
    // empty, so nothing is written either.
    if (std::erase(list, record) > 0) {
        StoreRecords(session, list);
    }
}

// The server's task records were accepted and are marked so; the pending ones wait to be sent again.
void PendingChanges::MergeInto(ServerProfile& server, std::string_view session) const {
    // Has to run before the pending tasks are merged below, or they would be marked as synced too.
    // It also applies when there is no session.
    if (server.taskRecords) {
        for (TaskRecord& record : *server.taskRecords) {
            record.synced = true;
        }
    }
    if (session.empty()) {
        return;
    }
    UpsertAllPending(server.progressEntries, Records<ProgressEntry>(session));
    UpsertAllPending(server.variantRecords, Records<VariantRecord>(session));
    UpsertAllPending(server.taskRecords, Records<TaskRecord>(session));
    // Checkpoints do not go through UpsertAllPending because saving one changes the flags of
    // others. MakeCurrent runs once per pending record, so the last in the list ends up current.
    std::vector<CheckpointRecord>& checkpoints = MergedList(server.checkpoints);
    for (const CheckpointRecord& record : Records<CheckpointRecord>(session)) {
        CurrentCheckpointRule::MakeCurrent(checkpoints, record);
    }
    // A level's later record is the one that counts, so the local one goes after the server's, unless the
    // server already holds that value for the level (only the acceptance was lost).
    std::vector<LevelRecord>& levels = MergedList(server.levelRecords);
    for (const LevelRecord& record : Records<LevelRecord>(session)) {
        // Looks only at level and value; a difference in other fields does not add a second entry.
        const auto held = [&record](const LevelRecord& stored) {
            return stored.level == record.level && stored.value == record.value;
        };
        if (std::ranges::none_of(levels, held)) {
            levels.push_back(record);
        }
    }
    // Only the newest snapshot is used, and it replaces the server's resource list as a whole.
    // With none pending, that list stays as it arrived, even if absent.
    const Snapshots snapshots = ResourceSnapshots(session);
    if (!snapshots.empty()) {
        server.resourceRecords = snapshots.back();
    }
}

void PendingChanges::AdoptUnmarkedSnapshots(std::string_view session) const {
    const std::string legacyKey = UnmarkedSnapshotsKey();
    // Without a session the old list stays in place, ready for a later call that has one.
    if (session.empty() || !engine::PlayerPrefs::HasKey(legacyKey)) {
        return;
    }
    const std::string key = Key(SaveKeys::kResources, session);
    Snapshots snapshots = values_.Load(key, Snapshots{});
    // The old snapshots are added behind those the account already has, in their own order.
    for (std::vector<ResourceRecord>& snapshot : values_.Load(legacyKey, Snapshots{})) {
        snapshots.push_back(std::move(snapshot));
    }
    // Saved before the old key is deleted: if saving throws, the old list is still there to be
    // adopted next time.
    values_.Save(key, snapshots);
    engine::PlayerPrefs::DeleteKey(legacyKey);
}

// The record kinds the store keeps pending.
template void PendingChanges::Keep<ProgressEntry>(std::string_view, const ProgressEntry&) const;
// The member templates are defined in this source file, so other sources can link only to the
// kinds instantiated here. A new kind needs these three lines and a PendingKindKey overload, and
// its own PendingIdentity if it has no id.
template void PendingChanges::Accept<ProgressEntry>(std::string_view, const ProgressEntry&) const;
template std::vector<ProgressEntry> PendingChanges::Records<ProgressEntry>(std::string_view) const;
template void PendingChanges::Keep<CheckpointRecord>(std::string_view, const CheckpointRecord&) const;
template void PendingChanges::Accept<CheckpointRecord>(std::string_view, const CheckpointRecord&) const;
template std::vector<CheckpointRecord> PendingChanges::Records<CheckpointRecord>(std::string_view) const;
template void PendingChanges::Keep<LevelRecord>(std::string_view, const LevelRecord&) const;
template void PendingChanges::Accept<LevelRecord>(std::string_view, const LevelRecord&) const;
template std::vector<LevelRecord> PendingChanges::Records<LevelRecord>(std::string_view) const;
template void PendingChanges::Keep<TaskRecord>(std::string_view, const TaskRecord&) const;
template void PendingChanges::Accept<TaskRecord>(std::string_view, const TaskRecord&) const;
template std::vector<TaskRecord> PendingChanges::Records<TaskRecord>(std::string_view) const;
template void PendingChanges::Keep<VariantRecord>(std::string_view, const VariantRecord&) const;
template void PendingChanges::Accept<VariantRecord>(std::string_view, const VariantRecord&) const;
template std::vector<VariantRecord> PendingChanges::Records<VariantRecord>(std::string_view) const;

}  // namespace brenloch
