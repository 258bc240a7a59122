#include "src/foundation/save/SaveStore.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/ResourceSynchronisation.h"
#include "src/foundation/backend/ServerChange.h"
#include "src/foundation/save/store/CurrentCheckpointRule.h"
#include "src/foundation/save/store/PlainValueStore.h"
#include "src/foundation/save/store/RecordUploads.h"
#include "src/foundation/save/store/SaveStoreState.h"
#include "src/foundation/save/store/ServerChangeApplier.h"

namespace brenloch {
namespace {

using engine::PlayerPrefs;

// Holds the store's state; the engine's reset drops it. Never destroyed, like the engine whose reset hook
// refers to it.
struct StateSlot {
    StateSlot() { engine::Engine::Get().AddResetHook(&SaveStore::Reset); }
    std::unique_ptr<SaveStoreState> state;
};

StateSlot& Slot() {
    static StateSlot* slot = new StateSlot();
    return *slot;
}

// Made at first use after start or reset, so it reads the settings installed by then. A store that
// cannot start (a key, vector or check template missing or malformed) is a broken installation that
// cannot keep the player's progress: the run ends with kBrokenInstallationExitCode.
SaveStoreState& State() {
    std::unique_ptr<SaveStoreState>& state = Slot().state;
    if (!state) {
        try {
            state = std::make_unique<SaveStoreState>();
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string(SaveStore::kCannotStartPrefix) + error.what());
            engine::Application::Quit(SaveStore::kBrokenInstallationExitCode);
            throw;
        }
    }
    return *state;
}

// A change waits among its account's pending changes from its save until the backend has accepted that
// very record, so neither a stop nor a profile arriving meanwhile loses it. The state is looked up again
// after the upload: the store may have been reset meanwhile.
template <class Record, class Upload>
engine::Task<void> UploadPending(std::string session, Record record, Upload upload) {
    const bool accepted = co_await upload(session, record);
    if (accepted) {
        State().pending.Accept(session, record);
    }
}

template <class Record, class Upload>
engine::Task<void> KeepAndUpload(const Record& record, Upload upload) {
    SaveStoreState& state = State();
    const std::string session = state.profile.SessionToken();
    state.pending.Keep(session, record);
    return UploadPending(session, record, upload);
}

engine::Task<bool> UploadLevelOf(std::string session, LevelRecord record) {
    return RecordUploads::UploadLevel(std::move(session), record.level, &SaveStore::BuildFromTemplate);
}

// The record is stored unsynced before the first request, so a failed upload or a quit meanwhile does not
// lose it; the loading screen sends unsynced records again. Storing it again as the upload ends says
// nothing more: the save was told when it began. The list is not touched when another account signed in
// meanwhile: the record is not theirs, and waits among its own account's pending changes.
engine::Task<void> SaveTaskRecordAsync(std::string id, TaskRecord record) {
    record.synced = false;
    const std::string session = State().profile.SessionToken();
    State().lists.PutTaskRecord(id, record);
    State().pending.Keep(session, record);
    const TaskRecord sent = record;
    std::exception_ptr error;
    try {
        co_await RecordUploads::UploadTaskRecord(session, record);
    } catch (...) {
        error = std::current_exception();
    }
    SaveStoreState& state = State();
    if (state.profile.SessionToken() == session) {
        state.lists.RewriteTaskRecord(id, record);
    }
    if (record.synced) {
        state.pending.Accept(session, sent);
    }
    SaveStore::TaskRecordsChanged.Invoke();
    if (error) {
        std::rethrow_exception(error);
    }
}

// Each pending change goes to the backend again, the task records through their own save.
void SendPendingChanges(const std::string& session) {
    const PendingChanges& pending = State().pending;
    for (const ProgressEntry& entry : pending.Records<ProgressEntry>(session)) {
        UploadPending(session, entry, &RecordUploads::UploadProgressEntry).Forget();
    }
    for (const CheckpointRecord& record : pending.Records<CheckpointRecord>(session)) {
        UploadPending(session, record, &RecordUploads::UploadCheckpoint).Forget();
    }
    for (const LevelRecord& record : pending.Records<LevelRecord>(session)) {
        UploadPending(session, record, &UploadLevelOf).Forget();
    }
    for (const VariantRecord& record : pending.Records<VariantRecord>(session)) {
        UploadPending(session, record, &RecordUploads::UploadVariantRecord).Forget();
    }
    for (const TaskRecord& record : pending.Records<TaskRecord>(session)) {
        SaveStore::SaveTaskRecord(record.id.value_or(""), record);
    }
    if (!pending.ResourceSnapshots(session).empty()) {
        ResourceSynchronisation::Start(pending.ResourceSnapshots(session).back(),
                                       std::string(BackendProtocol::kResourceTicketPath),
                                       std::string(SaveKeys::kResources));
    }
}

}  // namespace

EncryptedValueStore& SaveStore::values() {
    return State().values;
}

std::string SaveStore::Encrypt(std::string_view text) {
    return values().Encrypt(text);
}

std::string SaveStore::Decrypt(std::string_view base64) {
    return values().Decrypt(base64);
}

bool SaveStore::GetBool(std::string_view key, bool defaultValue) {
    return PlainValueStore::GetBool(key, defaultValue);
}

void SaveStore::SetBool(std::string_view key, bool value) {
    PlainValueStore::SetBool(key, value);
}

float SaveStore::GetFloat(std::string_view name, float defaultValue) {
    return PlainValueStore::GetFloat(name, defaultValue);
}

void SaveStore::SetFloat(std::string_view name, float value) {
    PlainValueStore::SetFloat(name, value);
}

engine::Vector3 SaveStore::LoadVector(std::string_view key, const engine::Vector3& defaultValue) {
    return PlainValueStore::LoadVector(key, defaultValue);
}

void SaveStore::SaveVector(std::string_view key, const engine::Vector3& value) {
    PlainValueStore::SaveVector(key, value);
}

std::vector<ProgressEntry>& SaveStore::GetProgressEntries() {
    return State().lists.GetProgressEntries();
}

std::vector<LevelRecord> SaveStore::GetLevelRecords() {
    return State().lists.GetLevelRecords();
}

std::vector<CheckpointRecord> SaveStore::GetCheckpoints() {
    return State().lists.GetCheckpoints();
}

std::vector<VariantRecord> SaveStore::GetVariantRecords() {
    return State().lists.GetVariantRecords();
}

std::vector<TaskRecord> SaveStore::GetTaskRecords() {
    return State().lists.GetTaskRecords();
}

std::vector<ResourceRecord>& SaveStore::GetResourceRecords() {
    return State().lists.GetResourceRecords();
}

std::optional<ProgressEntry> SaveStore::FindProgressEntry(std::string_view id) {
    return State().lists.FindProgressEntry(id);
}

std::optional<VariantRecord> SaveStore::FindVariantRecord(std::string_view id) {
    return State().lists.FindVariantRecord(id);
}

ResourceRecord SaveStore::FindResourceRecord(std::string_view id, const ResourceRecord& fallback) {
    return State().lists.FindResourceRecord(id, fallback);
}

std::optional<TaskRecord> SaveStore::FindTaskRecord(std::string_view id) {
    return State().lists.FindTaskRecord(id);
}

std::unordered_map<std::string, TaskRecord> SaveStore::GetTaskRecordsById() {
    return State().lists.GetTaskRecordsById();
}

std::optional<LevelRecord> SaveStore::FindLevelRecord(int level) {
    return State().lists.FindLevelRecord(level);
}

std::vector<CheckpointRecord> SaveStore::GetCheckpointsInScene(std::string_view scene) {
    return State().lists.GetCheckpointsInScene(scene);
}

std::optional<CheckpointRecord> SaveStore::GetCurrentCheckpoint() {
    return State().lists.GetCurrentCheckpoint();
}

const CheckpointRecord* SaveStore::SelectCurrentCheckpoint(const std::vector<CheckpointRecord>& list) {
    return CurrentCheckpointRule::Select(list);
}

void SaveStore::StoreProgressEntries(const std::vector<ProgressEntry>& list) {
    State().lists.StoreProgressEntries(list);
}

void SaveStore::StoreLevelRecords(const std::vector<LevelRecord>& list) {
    State().lists.StoreLevelRecords(list);
}

void SaveStore::StoreVariantRecords(const std::vector<VariantRecord>& list) {
    State().lists.StoreVariantRecords(list);
}

void SaveStore::StoreResourceRecords(const std::vector<ResourceRecord>& list) {
    State().lists.StoreResourceRecords(list);
}

void SaveStore::StoreCheckpoints(std::vector<CheckpointRecord> list) {
    State().lists.StoreCheckpoints(std::move(list));
}

void SaveStore::StoreTaskRecords(std::vector<TaskRecord> list) {
    State().lists.StoreTaskRecords(std::move(list));
}

void SaveStore::SaveProgressEntry(const ProgressEntry& entry) {
    State().lists.PutProgressEntry(entry);
    KeepAndUpload(entry, &RecordUploads::UploadProgressEntry).Forget();
}

void SaveStore::SaveLevelRecord(const Json& value, int level) {
    const LevelRecord record{nullptr, value, level};
    State().lists.AppendLevelRecord(record);
    KeepAndUpload(record, &UploadLevelOf).Forget();
}

engine::Task<void> SaveStore::UploadLevelRecord(LevelRecord record) {
    return UploadPending(State().profile.SessionToken(), std::move(record), &UploadLevelOf);
}

void SaveStore::SaveCheckpoint(CheckpointRecord record) {
    KeepAndUpload(State().lists.PutCheckpoint(std::move(record)), &RecordUploads::UploadCheckpoint).Forget();
}

engine::Task<void> SaveStore::UploadCheckpoint(CheckpointRecord record) {
    return UploadPending(State().profile.SessionToken(), std::move(record), &RecordUploads::UploadCheckpoint);
}

engine::Task<void> SaveStore::SaveVariantRecord(VariantRecord record) {
    State().lists.PutVariantRecord(record);
    co_await KeepAndUpload(record, &RecordUploads::UploadVariantRecord);
}

void SaveStore::SaveTaskRecord(std::string id, TaskRecord record) {
    SaveTaskRecordAsync(std::move(id), std::move(record)).Forget();
}

void SaveStore::UpsertResourceRecord(const ResourceRecord& record, bool alsoServer) {
    State().autosave.UpsertResourceRecord(record, alsoServer);
}

void SaveStore::FlushResourceRecords() {
    State().autosave.Flush();
}

void SaveStore::AutosaveTick(float deltaSeconds) {
    State().autosave.Tick(deltaSeconds);
}

void SaveStore::SyncResourceRecords(std::vector<ResourceRecord> snapshot, std::string ticketPath,
                                    std::string uploadPath) {
    ResourceSynchronisation::Start(std::move(snapshot), std::move(ticketPath), std::move(uploadPath));
}

std::optional<ServerChange> SaveStore::ApplyServerChange(const ServerChange& change) {
    return ServerChangeApplier::Apply(change);
}

bool SaveStore::ServerChangedLastResource(const std::vector<std::optional<ServerChange>>& changes) {
    return ServerChangeApplier::FirstChangeIsOfResource(changes, State().autosave.lastResourceId());
}

std::string SaveStore::BuildFromTemplate(int level, std::string_view digits) {
    return State().checkText.Build(level, digits);
}

std::optional<ProfileRecord> SaveStore::GetProfile() {
    return State().profile.GetProfile();
}

bool SaveStore::IsGuestMode() {
    return State().profile.IsGuestMode();
}

void SaveStore::SetGuestMode() {
    State().profile.SetGuestMode();
}

void SaveStore::ClearGuestMode() {
    State().profile.ClearGuestMode();
}

void SaveStore::DropUnsendableToken() {
    State().profile.DropUnsendableToken();
}

void SaveStore::SaveAll(const std::optional<ProfileRecord>& profile) {
    SaveStoreState& state = State();
    // The profile goes first: each list is stored shallower than it lies in the profile, so a profile the
    // store refuses leaves the whole save as it was, and a stored one lets every list be stored.
    state.profile.StoreProfile(profile);
    const std::string session = state.profile.SessionToken();
    if (profile && profile->serverProfile) {
        // The backend's copy may be older than what this account did here and the backend has not taken yet.
        ServerProfile lists = *profile->serverProfile;
        state.pending.MergeInto(lists, session);
        state.lists.StoreServerLists(lists);
    }
    if (!session.empty()) {
        state.profile.ClearGuestMode();
    }
    PlayerPrefs::Save();
    SendPendingChanges(session);
}

void SaveStore::DeleteAll() {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    SaveStoreState& state = State();
    state.profile.DropCache();
    state.lists.DropCaches();
}

void SaveStore::Reset() {
    Slot().state.reset();
}

}  // namespace brenloch
