#include "src/foundation/save/SaveStore.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "src/foundation/save/AesCipher.h"
#include "src/foundation/save/Base64.h"
#include "src/foundation/save/CheckTextRule.h"
#include "src/foundation/settings/GameSettings.h"
#include "src/foundation/backend/LevelUploadPayload.h"
#include "src/foundation/backend/RecordChange.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/backend/ResourceChange.h"
#include "src/foundation/backend/ResourceSynchronisation.h"
#include "src/foundation/backend/UploadEnvelope.h"
#include "src/foundation/backend/VariantChange.h"
#include "src/foundation/backend/WebBackend.h"

namespace brenloch {
namespace {

using engine::PlayerPrefs;

// The static state shared by the save-store operations, set up on first use.
struct StoreState {
    StoreState()
        : templates(GameSettings::CheckTemplates()),
          cipher(GameSettings::SaveKey(), GameSettings::SaveInitialisationVector()) {}

    std::array<std::string, GameSettings::kCheckTemplateCount> templates;
    AesCipher cipher;
    std::string lastResourceId;
    float autosaveTimer = 0.0f;
    bool localDirty = false;
    bool serverDirty = false;
    std::optional<std::vector<ResourceRecord>> resourceCache;
    std::optional<std::vector<ProgressEntry>> progressCache;
    std::optional<std::string> profileTextCache;
    std::optional<ProfileRecord> profileCache;
};

StoreState& State() {
    static StoreState state;
    return state;
}

template <class T, class Id>
bool HasId(const T& record, Id id) {
    return record.id && *record.id == id;
}

// Every record with the entry's id is replaced by it; with none, the entry is appended.
template <class T>
void ReplaceAllOrAppend(std::vector<T>& list, const T& entry) {
    bool replaced = false;
    for (T& stored : list) {
        if (stored.id == entry.id) {
            stored = entry;
            replaced = true;
        }
    }
    if (!replaced) {
        list.push_back(entry);
    }
}

// The second step of an upload: the item with the ticket of the first.
template <class Item>
engine::Task<RequestResult> SendWithTicket(std::optional<std::string> ticket, Item item, std::string path) {
    // Coroutine arguments are passed as named objects: GCC 12 mis-copies braced temporaries into the frame.
    UploadEnvelope<Item> envelope{std::move(ticket), std::move(item)};
    const RequestResult result = co_await WebBackend::SendSigned(std::move(envelope), std::move(path), false);
    co_return result;
}

// Both steps: a signed ticket request, then the item with the ticket.
template <class Payload, class Item>
engine::Task<void> TwoStepUpload(std::string_view ticketPath, Payload payload, std::string_view path,
                                 Item item) {
    const std::optional<SyncReply> reply =
        co_await WebBackend::PostAndParse(std::string(ticketPath), std::move(payload));
    if (reply) {
        co_await SendWithTicket(reply->ticket, std::move(item), std::string(path));
    }
}

// A level's item carries the check text built from the ticket's number.
engine::Task<void> UploadLevel(int level) {
    const std::optional<SyncReply> reply =
        co_await WebBackend::PostAndParse(std::string(BackendProtocol::kLevelTicketPath), nullptr);
    if (reply) {
        LevelUploadPayload item{SaveStore::BuildFromTemplate(level, std::to_string(reply->secondNumber)),
                                level};
        co_await SendWithTicket(reply->ticket, std::move(item), std::string(BackendProtocol::kLevelPath));
    }
}

}  // namespace

std::string SaveStore::Encrypt(std::string_view text) {
    return Base64::Encode(State().cipher.Encrypt(text));
}

std::string SaveStore::Decrypt(std::string_view base64) {
    return State().cipher.Decrypt(Base64::Decode(base64));
}

std::optional<std::string> SaveStore::LoadDecrypted(std::string_view key) {
    if (!PlayerPrefs::HasKey(std::string(key))) {
        return std::nullopt;
    }
    try {
        return Decrypt(PlayerPrefs::GetString(std::string(key)));
    } catch (const std::exception&) {
        // A damaged value, or one written under another key, counts as absent.
        return std::nullopt;
    }
}

bool SaveStore::GetBool(std::string_view key, bool defaultValue) {
    return PlayerPrefs::GetInt(std::string(key), defaultValue ? 1 : 0) == 1;
}

void SaveStore::SetBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(std::string(key), value ? 1 : 0);
}

float SaveStore::GetFloat(std::string_view name, float defaultValue) {
    return PlayerPrefs::GetFloat(kFloatPrefix + std::string(name), defaultValue);
}

void SaveStore::SetFloat(std::string_view name, float value) {
    PlayerPrefs::SetFloat(kFloatPrefix + std::string(name), value);
}

engine::Vector3 SaveStore::LoadVector(std::string_view key, const engine::Vector3& defaultValue) {
    engine::Vector3 value;
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = PlayerPrefs::GetFloat(std::string(key) + kVectorSuffixes[axis], defaultValue[axis]);
    }
    return value;
}

void SaveStore::SaveVector(std::string_view key, const engine::Vector3& value) {
    for (int axis = 0; axis < 3; ++axis) {
        PlayerPrefs::SetFloat(std::string(key) + kVectorSuffixes[axis], value[axis]);
    }
}

template <class T>
std::vector<T> SaveStore::LoadList(std::string_view key) {
    return Load<std::optional<std::vector<T>>>(key, std::nullopt).value_or(std::vector<T>{});
}

template <class T>
std::vector<T>& SaveStore::CachedList(std::optional<std::vector<T>>& cache, std::string_view key) {
    if (!cache || cache->empty()) {
        cache = LoadList<T>(key);
    }
    return *cache;
}

std::vector<ProgressEntry>& SaveStore::GetProgressEntries() {
    return CachedList(State().progressCache, kProgressKey);
}

std::vector<LevelRecord> SaveStore::GetLevelRecords() {
    return LoadList<LevelRecord>(kLevelKey);
}

std::vector<CheckpointRecord> SaveStore::GetCheckpoints() {
    return LoadList<CheckpointRecord>(kCheckpointKey);
}

std::vector<VariantRecord> SaveStore::GetVariantRecords() {
    return LoadList<VariantRecord>(kVariantKey);
}

std::vector<TaskRecord> SaveStore::GetTaskRecords() {
    return LoadList<TaskRecord>(kTaskKey);
}

std::vector<ResourceRecord>& SaveStore::GetResourceRecords() {
    return CachedList(State().resourceCache, kResourceKey);
}

std::optional<ProgressEntry> SaveStore::FindProgressEntry(std::string_view id) {
    const auto& list = GetProgressEntries();
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const auto& entry) { return HasId(entry, id); });
    return found == list.end() ? std::nullopt : std::optional(*found);
}

std::optional<VariantRecord> SaveStore::FindVariantRecord(std::string_view id) {
    const auto list = GetVariantRecords();
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const auto& record) { return HasId(record, id); });
    return found == list.end() ? std::nullopt : std::optional(*found);
}

ResourceRecord SaveStore::FindResourceRecord(std::string_view id, const ResourceRecord& fallback) {
    const auto& list = GetResourceRecords();
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [id](const auto& record) { return HasId(record, id); });
    return found == list.rend() ? fallback : *found;
}

std::unordered_map<std::string, TaskRecord> SaveStore::GetTaskRecordsById() {
    const auto list = GetTaskRecords();
    std::unordered_map<std::string, TaskRecord> byId(list.size());
    for (const TaskRecord& record : list) {
        if (record.id) {
            byId.insert_or_assign(*record.id, record);
        }
    }
    return byId;
}

std::optional<TaskRecord> SaveStore::FindTaskRecord(std::string_view id) {
    const auto byId = GetTaskRecordsById();
    const auto found = byId.find(std::string(id));
    return found == byId.end() ? std::nullopt : std::optional(found->second);
}

std::optional<LevelRecord> SaveStore::FindLevelRecord(int level) {
    const auto list = GetLevelRecords();
    const auto found = std::find_if(list.rbegin(), list.rend(),
                                    [level](const LevelRecord& record) { return record.level == level; });
    return found == list.rend() ? std::nullopt : std::optional(*found);
}

std::vector<CheckpointRecord> SaveStore::GetCheckpointsInScene(std::string_view scene) {
    std::vector<CheckpointRecord> inScene;
    for (const CheckpointRecord& record : GetCheckpoints()) {
        if (record.sceneName == scene) {
            inScene.push_back(record);
        }
    }
    return inScene;
}

std::optional<CheckpointRecord> SaveStore::GetCurrentCheckpoint() {
    const auto list = GetCheckpoints();
    const CheckpointRecord* current = SelectCurrentCheckpoint(list);
    return current ? std::optional(*current) : std::nullopt;
}

const CheckpointRecord* SaveStore::SelectCurrentCheckpoint(const std::vector<CheckpointRecord>& list) {
    const CheckpointRecord* best = nullptr;
    const CheckpointRecord* lastCurrent = nullptr;
    for (const CheckpointRecord& record : list) {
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

void SaveStore::StoreProgressEntries(const std::vector<ProgressEntry>& list) {
    Save(kProgressKey, list);
}

void SaveStore::StoreLevelRecords(const std::vector<LevelRecord>& list) {
    Save(kLevelKey, list);
}

void SaveStore::StoreVariantRecords(const std::vector<VariantRecord>& list) {
    Save(kVariantKey, list);
}

void SaveStore::StoreResourceRecords(const std::vector<ResourceRecord>& list) {
    Save(kResourceKey, list);
}

void SaveStore::StoreCheckpoints(std::vector<CheckpointRecord> list) {
    const CheckpointRecord* current = SelectCurrentCheckpoint(list);
    for (CheckpointRecord& record : list) {
        record.current = &record == current;
    }
    Save(kCheckpointKey, list);
}

void SaveStore::StoreTaskRecords(std::vector<TaskRecord> list) {
    for (TaskRecord& record : list) {
        record.synced = true;
    }
    Save(kTaskKey, list);
}

void SaveStore::UpsertResourceRecord(const ResourceRecord& record, bool alsoServer) {
    auto& list = GetResourceRecords();
    const auto found = std::find_if(list.rbegin(), list.rend(),
                                    [&record](const auto& stored) { return stored.id == record.id; });
    if (found == list.rend()) {
        list.push_back(record);
    } else {
        *found = record;
    }
    StoreState& state = State();
    state.lastResourceId = record.id.value_or("");
    state.localDirty = true;
    state.serverDirty = state.serverDirty || alsoServer;
}

// The cache is absent after SaveAll or DeleteAll; storing it then would write null over the new list.
void SaveStore::StoreResourceCacheIfPresent() {
    StoreState& state = State();
    state.localDirty = false;
    if (state.resourceCache) {
        StoreResourceRecords(*state.resourceCache);
    }
}

void SaveStore::FlushResourceRecords() {
    if (State().localDirty && State().resourceCache) {
        StoreResourceCacheIfPresent();
    }
}

void SaveStore::AutosaveTick(float deltaSeconds) {
    StoreState& state = State();
    if (!state.localDirty && !state.serverDirty) {
        return;
    }
    state.autosaveTimer += deltaSeconds;
    if (state.autosaveTimer < kAutosavePeriodSeconds) {
        return;
    }
    state.autosaveTimer = 0.0f;
    if (state.localDirty) {
        StoreResourceCacheIfPresent();
    }
    if (state.serverDirty) {
        if (IsGuestMode()) {
            state.serverDirty = false;
        } else if (!GetResourceRecords().empty()) {
            SyncResourceRecords(GetResourceRecords(), std::string(BackendProtocol::kResourceTicketPath),
                                kResourceKey);
            state.serverDirty = false;
        }
    }
}

void SaveStore::SaveProgressEntry(const ProgressEntry& entry) {
    auto& list = GetProgressEntries();
    ReplaceAllOrAppend(list, entry);
    StoreProgressEntries(list);
    TwoStepUpload(BackendProtocol::kProgressTicketPath, nullptr, BackendProtocol::kProgressPath, entry)
        .Forget();
}

engine::Task<void> SaveStore::SaveVariantRecord(VariantRecord record) {
    auto list = GetVariantRecords();
    ReplaceAllOrAppend(list, record);
    StoreVariantRecords(list);
    co_await TwoStepUpload(BackendProtocol::kVariantTicketPath, record, BackendProtocol::kVariantPath,
                           record);
}

void SaveStore::SaveLevelRecord(const Json& value, int level) {
    auto list = GetLevelRecords();
    list.push_back(LevelRecord{nullptr, value, level});
    StoreLevelRecords(list);
    UploadLevel(level).Forget();
}

engine::Task<void> SaveStore::UploadLevelRecord(LevelRecord record) {
    co_await UploadLevel(record.level);
}

void SaveStore::SaveCheckpoint(CheckpointRecord record) {
    auto list = GetCheckpoints();
    bool replaced = false;
    record.current = true;
    record.reached = true;
    for (CheckpointRecord& stored : list) {
        stored.current = false;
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
    Save(kCheckpointKey, list);
    PlayerPrefs::Save();
    UploadCheckpoint(std::move(record)).Forget();
}

engine::Task<void> SaveStore::UploadCheckpoint(CheckpointRecord record) {
    co_await TwoStepUpload(BackendProtocol::kCheckpointTicketPath, nullptr, BackendProtocol::kCheckpointPath,
                           std::move(record));
}

void SaveStore::SaveTaskRecord(std::string id, TaskRecord record) {
    SaveTaskRecordAsync(std::move(id), std::move(record)).Forget();
}

// The record is stored unsynced before the first request, so a failed upload or a quit meanwhile does not
// lose it; the loading screen sends unsynced records again.
engine::Task<void> SaveStore::SaveTaskRecordAsync(std::string id, TaskRecord record) {
    record.synced = false;
    StoreTaskRecord(id, record);
    std::exception_ptr error;
    try {
        const std::optional<SyncReply> reply =
            co_await WebBackend::PostAndParse(std::string(BackendProtocol::kTaskTicketPath), record);
        if (reply) {
            record.serverNumber = reply->secondNumber;
            const RequestResult result =
                co_await SendWithTicket(reply->ticket, record, std::string(BackendProtocol::kTaskPath));
            record.synced = result.statusCode == BackendProtocol::kSuccessStatus;
        }
    } catch (...) {
        error = std::current_exception();
    }
    StoreTaskRecord(id, record);
    RaiseTaskRecordsChanged();
    if (error) {
        std::rethrow_exception(error);
    }
}

// The first record stored under the id is replaced; with none, the record is appended.
void SaveStore::StoreTaskRecord(const std::string& id, const TaskRecord& record) {
    auto list = GetTaskRecords();
    engine::Debug::Log("Task records stored: " + std::to_string(list.size()));
    const auto found =
        std::find_if(list.begin(), list.end(), [&id](const TaskRecord& stored) { return HasId(stored, id); });
    if (found == list.end()) {
        list.push_back(record);
        engine::Debug::Log("New task record with score " + std::to_string(record.score));
    } else {
        *found = record;
    }
    Save(kTaskKey, list);
}

void SaveStore::RaiseTaskRecordsChanged() {
    TaskRecordsChanged.Invoke();
}

void SaveStore::SyncResourceRecords(std::vector<ResourceRecord> snapshot, std::string ticketPath,
                                    std::string uploadPath) {
    ResourceSynchronisation::Start(std::move(snapshot), std::move(ticketPath), std::move(uploadPath));
}

std::optional<ServerChange> SaveStore::ApplyServerChange(const ServerChange& change) {
    if (change.kind == BackendProtocol::kResourceChangeKind) {
        const auto resource = change.payload.get<ResourceChange>();
        if (const engine::Ref<ResourceBank> bank = ResourceBank::Instance(); bank != nullptr) {
            bank->SetAmount(resource.resourceId.value_or(""), resource.amount);
        }
        return change;
    }
    if (change.kind == BackendProtocol::kVariantChangeKind) {
        change.payload.get<VariantChange>();
        return change;
    }
    if (change.kind == BackendProtocol::kRecordChangeKind) {
        change.payload.get<RecordChange>();
        return change;
    }
    return std::nullopt;
}

bool SaveStore::ServerChangedLastResource(const std::vector<std::optional<ServerChange>>& changes) {
    for (const std::optional<ServerChange>& change : changes) {
        if (!change) {
            continue;
        }
        if (change->kind == BackendProtocol::kResourceChangeKind) {
            return change->payload.get<ResourceChange>().resourceId == State().lastResourceId;
        }
        if (change->kind == BackendProtocol::kVariantChangeKind ||
            change->kind == BackendProtocol::kRecordChangeKind) {
            return false;
        }
    }
    return false;
}

std::string SaveStore::BuildFromTemplate(int level, std::string_view digits) {
    if (level < CheckTextRule::kFirstLevel || level > CheckTextRule::kLastLevel) {
        throw std::invalid_argument("check text: level " + std::to_string(level) + " is outside 1 to 8");
    }
    return CheckTextRule::Apply(State().templates[static_cast<std::size_t>(level - 1)], level, digits);
}

std::optional<ProfileRecord> SaveStore::GetProfile() {
    StoreState& state = State();
    const std::string stored = PlayerPrefs::GetString(kProfileKey, "");
    if (stored.empty()) {
        state.profileTextCache.reset();
        state.profileCache.reset();
        return std::nullopt;
    }
    if (stored != state.profileTextCache) {
        state.profileCache = Load<std::optional<ProfileRecord>>(kProfileKey, std::nullopt);
        state.profileTextCache = stored;
    }
    return state.profileCache;
}

bool SaveStore::IsGuestMode() {
    if (PlayerPrefs::GetInt(kGuestKey, 0) != 1) {
        return false;
    }
    const auto profile = GetProfile();
    return !profile || !profile->sessionToken || profile->sessionToken->empty();
}

void SaveStore::SetGuestMode() {
    PlayerPrefs::SetInt(kGuestKey, 1);
    PlayerPrefs::Save();
}

void SaveStore::ClearGuestMode() {
    if (PlayerPrefs::HasKey(kGuestKey)) {
        PlayerPrefs::DeleteKey(kGuestKey);
        PlayerPrefs::Save();
    }
}

void SaveStore::SaveAll(const std::optional<ProfileRecord>& profile) {
    Save(kProfileKey, profile);
    if (profile && profile->serverProfile) {
        const ServerProfile& server = *profile->serverProfile;
        StoreResourceRecords(server.resourceRecords.value_or(std::vector<ResourceRecord>{}));
        StoreLevelRecords(server.levelRecords.value_or(std::vector<LevelRecord>{}));
        StoreVariantRecords(server.variantRecords.value_or(std::vector<VariantRecord>{}));
        StoreCheckpoints(server.checkpoints.value_or(std::vector<CheckpointRecord>{}));
        StoreProgressEntries(server.progressEntries.value_or(std::vector<ProgressEntry>{}));
        StoreTaskRecords(server.taskRecords.value_or(std::vector<TaskRecord>{}));
        DropListCaches();
    }
    PlayerPrefs::Save();
}

void SaveStore::DeleteAll() {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    StoreState& state = State();
    state.profileTextCache.reset();
    state.profileCache.reset();
    DropListCaches();
}

void SaveStore::DropListCaches() {
    State().resourceCache.reset();
    State().progressCache.reset();
}

}  // namespace brenloch
