/*
 * Turns one uploaded JSON item into a change of a server profile, chosen by the request path.
 * ApplyUpload works on a copy, ApplyUploadTo picks the record type and the rule for the path, and
 * the helpers merge the record into its list, creating a list the profile lacks. The changed copy
 * replaces the profile only once all of that has succeeded.
 */
#include "apps/fakebackend/ProfileUploads.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/LevelUploadPayload.h"
#include "src/gameplay/switches/LevelDoneFlag.h"

namespace brenloch::test {
namespace {

using B = BackendProtocol;

// The list, made empty when the profile left it out.
template <class Record>
std::vector<Record>& ListOf(std::optional<std::vector<Record>>& list) {
    return list ? *list : list.emplace();
}

// Replaces the record with the same id in the list, or appends it.
template <class Record>
void UpsertById(std::optional<std::vector<Record>>& list, Record record) {
    std::vector<Record>& records = ListOf(list);
    const auto same = std::ranges::find(records, record.id, &Record::id);
    if (same != records.end())
        *same = std::move(record);
    else
        records.push_back(std::move(record));
}

// The flags are cleared over the whole list before the new record goes in, since clearing
// afterwards would wipe its own. With A at level 3 reached and current, an upload of B at level 3
// leaves A with neither flag; B at level 4 would leave A reached but not current.
void KeepCheckpoint(ServerProfile& profile, CheckpointRecord record) {
    for (CheckpointRecord& stored : ListOf(profile.checkpoints)) {
        stored.current = false;
        if (stored.level == record.level)
            stored.reached = false;
    }
    record.reached = true;
    record.current = true;
    UpsertById(profile.checkpoints, std::move(record));
}

// A level already in the list keeps the record it has, so a repeated upload adds nothing.
void KeepLevelDone(ServerProfile& profile, const LevelUploadPayload& upload) {
    std::vector<LevelRecord>& levels = ListOf(profile.levelRecords);
    if (std::ranges::find(levels, upload.level, &LevelRecord::level) == levels.end())
        levels.push_back(LevelRecord{nullptr, Json(LevelDoneFlag::kDefaultRecordText), upload.level});
}

void ApplyUploadTo(ServerProfile& profile, std::string_view path, const Json& item) {
    if (path == B::kProgressPath)
        UpsertById(profile.progressEntries, item.get<ProgressEntry>());
    else if (path == B::kVariantPath)
        UpsertById(profile.variantRecords, item.get<VariantRecord>());
    else if (path == B::kTaskPath)
        UpsertById(profile.taskRecords, item.get<TaskRecord>());
    else if (path == B::kCheckpointPath)
        KeepCheckpoint(profile, item.get<CheckpointRecord>());
    else if (path == B::kLevelPath)
        KeepLevelDone(profile, item.get<LevelUploadPayload>());
    else if (path == B::kResourcePath)
        profile.resourceRecords = item.get<std::vector<ResourceRecord>>();
    else
        throw std::invalid_argument("no upload path: " + std::string(path));
}

}  // namespace

void ApplyUpload(ServerProfile& profile, std::string_view path, const Json& item) {
    ServerProfile changed = profile;
    ApplyUploadTo(changed, path, item);
    profile = std::move(changed);
}

}  // namespace brenloch::test
