#include "src/foundation/save/SaveStore.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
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

// The record is stored unsynced before the first request, so a failed upload or a quit meanwhile does not
// lose it; the loading screen sends unsynced records again. Storing it again as the upload ends says
// nothing more: the save was told when it began. The state is looked up again after the upload: the
// store may have been reset meanwhile.
engine::Task<void> SaveTaskRecordAsync(std::string id, TaskRecord record) {
    record.synced = false;
    State().lists.PutTaskRecord(id, record);
    std::exception_ptr error;
    try {
        co_await RecordUploads::UploadTaskRecord(record);
    } catch (...) {
        error = std::current_exception();
    }
    State().lists.RewriteTaskRecord(id, record);
    SaveStore::TaskRecordsChanged.Invoke();
    if (error) {
        std::rethrow_exception(error);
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
    RecordUploads::UploadProgressEntry(entry).Forget();
}

void SaveStore::SaveLevelRecord(const Json& value, int level) {
    State().lists.AppendLevelRecord(LevelRecord{nullptr, value, level});
    RecordUploads::UploadLevel(level, &SaveStore::BuildFromTemplate).Forget();
}

engine::Task<void> SaveStore::UploadLevelRecord(LevelRecord record) {
    return RecordUploads::UploadLevel(record.level, &SaveStore::BuildFromTemplate);
}

void SaveStore::SaveCheckpoint(CheckpointRecord record) {
    RecordUploads::UploadCheckpoint(State().lists.PutCheckpoint(std::move(record))).Forget();
}

engine::Task<void> SaveStore::UploadCheckpoint(CheckpointRecord record) {
    return RecordUploads::UploadCheckpoint(std::move(record));
}

engine::Task<void> SaveStore::SaveVariantRecord(VariantRecord record) {
    State().lists.PutVariantRecord(record);
    co_await RecordUploads::UploadVariantRecord(std::move(record));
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
    if (profile && profile->serverProfile) {
        state.lists.StoreServerLists(*profile->serverProfile);
    }
    PlayerPrefs::Save();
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
