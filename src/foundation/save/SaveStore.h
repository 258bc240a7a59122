#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/async/Task.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/save/records/CheckpointRecord.h"
#include "src/foundation/save/records/LevelRecord.h"
#include "src/foundation/save/records/ProfileRecord.h"
#include "src/foundation/save/records/ProgressEntry.h"
#include "src/foundation/save/records/ResourceRecord.h"
#include "src/foundation/save/records/TaskRecord.h"
#include "src/foundation/save/records/VariantRecord.h"
#include "src/foundation/save/store/EncryptedValueStore.h"
#include "src/foundation/save/store/ResourceAutosave.h"
#include "src/foundation/save/store/SaveKeys.h"

namespace brenloch {

struct ServerChange;

// The game's only persistence: record lists and the profile as encrypted JSON in the player preferences
// (JSON, then AES-CBC with the installation's key and IV, then Base64), a few settings as plain values.
// This is the facade over the store's parts: the encrypted and plain values, the record lists, the uploads,
// the resource autosave and the profile. Their state is made at first use and dropped by Reset, which the
// engine's reset runs, so a fresh engine has a fresh store. Main thread only.
class SaveStore {
public:
    // Encrypted values, the record lists among them under the keys of SaveKeys. Save throws
    // std::invalid_argument, storing nothing, for a value nested deeper than Load reads back; the value
    // stored before stays as it was.
    template <class T>
    static void Save(std::string_view key, const T& value) {
        values().Save(key, value);
    }
    // The default when the key is absent or its text does not decrypt or does not read as T; a text that
    // decrypts but does not read is kept under another key with one warning naming the key.
    template <class T>
    static T Load(std::string_view key, T defaultValue) {
        return values().Load<T>(key, std::move(defaultValue));
    }
    static std::string Encrypt(std::string_view text);
    // Throws on text that is not Base64, a wrong length or a padding error.
    static std::string Decrypt(std::string_view base64);

    // Plain settings; none of them flushes the preferences.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static float GetFloat(std::string_view name, float defaultValue);
    static void SetFloat(std::string_view name, float value);
    // Three floats under the key followed by one suffix per component.
    static engine::Vector3 LoadVector(std::string_view key, const engine::Vector3& defaultValue);
    static void SaveVector(std::string_view key, const engine::Vector3& value);

    // Getters never return none: nothing usable stored gives an empty list. The two cached lists are
    // returned by reference to the cache, which stays valid until the cache is dropped.
    static std::vector<ProgressEntry>& GetProgressEntries();
    static std::vector<LevelRecord> GetLevelRecords();
    static std::vector<CheckpointRecord> GetCheckpoints();
    static std::vector<VariantRecord> GetVariantRecords();
    static std::vector<TaskRecord> GetTaskRecords();
    static std::vector<ResourceRecord>& GetResourceRecords();

    // Lookups.
    static std::optional<ProgressEntry> FindProgressEntry(std::string_view id);
    static std::optional<VariantRecord> FindVariantRecord(std::string_view id);
    static ResourceRecord FindResourceRecord(std::string_view id, const ResourceRecord& fallback);
    static std::optional<TaskRecord> FindTaskRecord(std::string_view id);
    // Records without an id cannot be looked up and are left out.
    static std::unordered_map<std::string, TaskRecord> GetTaskRecordsById();
    // With two records of one level, the later one.
    static std::optional<LevelRecord> FindLevelRecord(int level);
    static std::vector<CheckpointRecord> GetCheckpointsInScene(std::string_view scene);
    static std::optional<CheckpointRecord> GetCurrentCheckpoint();
    // The reached checkpoint of the highest level (a current one wins a tie), else the last one flagged
    // current, else none; points into the list.
    static const CheckpointRecord* SelectCurrentCheckpoint(const std::vector<CheckpointRecord>& list);

    // Store operations: each stores one whole list under its key.
    static void StoreProgressEntries(const std::vector<ProgressEntry>& list);
    static void StoreLevelRecords(const std::vector<LevelRecord>& list);
    static void StoreVariantRecords(const std::vector<VariantRecord>& list);
    static void StoreResourceRecords(const std::vector<ResourceRecord>& list);
    // Flags exactly the checkpoint that SelectCurrentCheckpoint picks as current.
    static void StoreCheckpoints(std::vector<CheckpointRecord> list);
    // Marks every record synced: the list came from the backend.
    static void StoreTaskRecords(std::vector<TaskRecord> list);

    // Save operations: each stores its list at once and sends the record to the backend in the background
    // (ticket first, then the record with the ticket). Callers do not wait for the upload. A list the store
    // refuses (see Save) throws before anything is sent. The record is also kept among the pending changes
    // of the signed-in account until the backend has accepted it: it goes out under that account's
    // session only, and a profile that arrives for the account keeps it over the backend's copy.
    static void SaveProgressEntry(const ProgressEntry& entry);
    static void SaveLevelRecord(const Json& value, int level);
    // Sends a stored level record to the backend again (both steps) without storing it again.
    static engine::Task<void> UploadLevelRecord(LevelRecord record);
    static void SaveCheckpoint(CheckpointRecord record);
    static engine::Task<void> UploadCheckpoint(CheckpointRecord record);
    // Completes when the upload has finished.
    static engine::Task<void> SaveVariantRecord(VariantRecord record);
    // Stored unsynced at once, then again with the upload's outcome; raises TaskRecordsChanged at the end.
    static void SaveTaskRecord(std::string id, TaskRecord record);

    // Resource list: kept in memory and written by the autosave.
    static void UpsertResourceRecord(const ResourceRecord& record, bool alsoServer);
    static void FlushResourceRecords();
    static void AutosaveTick(float deltaSeconds);
    // Sends resource snapshots to the backend in the background: the new snapshot joins those still
    // pending. One synchronisation runs at a time; a snapshot taken meanwhile waits for it to end, and only
    // the newest waiting snapshot is kept.
    static void SyncResourceRecords(std::vector<ResourceRecord> snapshot, std::string ticketPath,
                                    std::string uploadPath);
    // Applies a resource change to the resource bank; the change, or none for an unknown kind.
    static std::optional<ServerChange> ApplyServerChange(const ServerChange& change);
    // Whether the first change of a known kind is a resource change of the resource changed last.
    static bool ServerChangedLastResource(const std::vector<std::optional<ServerChange>>& changes);

    // The check text of a level upload; throws for a bad level, template or digits text.
    static std::string BuildFromTemplate(int level, std::string_view digits);

    // Profile, guest mode and whole-save operations.
    static std::optional<ProfileRecord> GetProfile();
    static bool IsGuestMode();
    static void SetGuestMode();
    static void ClearGuestMode();
    // Drops, with a warning, a stored session token no request can carry.
    static void DropUnsendableToken();
    // Replaces the local save by the profile and its server lists, in which the pending changes of the
    // profile's account take the place of the backend's copies and are sent again; a profile with a session
    // token ends guest mode. Throws std::invalid_argument, storing nothing, for a profile the store refuses
    // (see Save).
    static void SaveAll(const std::optional<ProfileRecord>& profile);
    // Wipes every preference of the game.
    static void DeleteAll();
    // Back to a fresh store over the same preferences: caches, the autosave's changes and timer and the
    // last changed resource are dropped; the key, IV and check templates are read from the settings again
    // at the next use.
    static void Reset();

    // Raised after a task record was stored with the outcome of its upload.
    static inline engine::MulticastEvent<> TaskRecordsChanged;

    // The error logged, and the exit status of the run, when the store cannot start for want of its
    // settings (save_key, save_iv, check_template_1 .. 8) or with malformed ones.
    static constexpr std::string_view kCannotStartPrefix =
        "The save store cannot start (settings save_key, save_iv, check_template_N): ";
    static constexpr int kBrokenInstallationExitCode = 1;
    static constexpr float kAutosavePeriodSeconds = ResourceAutosave::kPeriodSeconds;

private:
    static EncryptedValueStore& values();
};

}  // namespace brenloch
