#include "platform/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/ContainedPath.h"

namespace engine {
namespace {

using Value = PlayerPrefs::Value;
using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// What a store file holds and what the program made of it. A save writes only the keys the program set or
// deleted, so rows that another program on the same folder saved meanwhile stay, and rows the program
// cannot read (an unknown type, a value of another type than its row says) stay in the file as they are.
struct Contents {
    // What the program reads: the file's readable rows with the program's own changes.
    Values values;
    // The readable rows as the file held them when the program last read or wrote them.
    Values stored;
    Keys unreadableKeys;
    // Keys set or deleted since the last save.
    Keys changedKeys;
};

struct Store {
    Contents contents;
    Database db;
    std::filesystem::path file;
};

Store& store() {
    static Store instance;
    return instance;
}

constexpr const char* kStoreFileName = "prefs.sqlite";
// SQLite keeps its journals beside the store under these suffixes.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

// The type names kept in the file beside each value.
constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";

// An SQLite failure: its result code and message.
struct Failure {
    int code;
    std::string message;
};

Failure FailureOf(sqlite3* db, int code) {
    return {code, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

// A file that is not a usable store; anything else (locked, no permission, disk errors) leaves it alone.
bool IsDamage(const Failure& failure) {
    const int primary = failure.code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

std::optional<Failure> Execute(sqlite3* db, const char* sql) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        return FailureOf(db, code);
    }
    return std::nullopt;
}

std::optional<Failure> Prepare(sqlite3* db, const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    statement.reset(raw);
    if (code != SQLITE_OK) {
        return FailureOf(db, code);
    }
    return std::nullopt;
}

std::optional<Failure> CheckIntegrity(sqlite3* db) {
    Statement check;
    if (auto failure = Prepare(db, "PRAGMA quick_check", check)) {
        return failure;
    }
    const int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) {
        return FailureOf(db, code);
    }
    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (result == nullptr || std::string_view(result) != "ok") {
        // The check lists every problem on its own line; the first one is enough to tell what happened.
        const std::string_view report = result != nullptr ? result : "integrity check failed";
        return Failure{SQLITE_CORRUPT, std::string(report.substr(0, report.find('\n')))};
    }
    return std::nullopt;
}

// The table as this store makes it; SQLite keeps the statement in its schema as "CREATE TABLE <definition>".
constexpr std::string_view kTableDefinition =
    "prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return std::string(text != nullptr ? text : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

// Whatever the file holds under the name prefs (its table, indexes, triggers or a view) must be the table
// this store makes with its key index: a table without the primary key, say, would gain a copy of every
// row at each save.
std::optional<Failure> CheckTable(sqlite3* db) {
    Statement schema;
    if (auto failure = Prepare(db,
                               "SELECT type || ' ' || name || ': ' || ifnull(sql, '') FROM sqlite_master "
                               "WHERE tbl_name = 'prefs' COLLATE NOCASE ORDER BY type, name",
                               schema)) {
        return failure;
    }
    std::vector<std::string> objects;
    int code;
    while ((code = sqlite3_step(schema.get())) == SQLITE_ROW) {
        objects.push_back(ColumnText(schema.get(), 0));
    }
    if (code != SQLITE_DONE) {
        return FailureOf(db, code);
    }
    const std::vector<std::string> made{"index sqlite_autoindex_prefs_1: ",
                                        "table prefs: CREATE TABLE " + std::string(kTableDefinition)};
    if (!objects.empty() && objects != made) {
        return Failure{SQLITE_CORRUPT, "its prefs table was not made by this store"};
    }
    return std::nullopt;
}

std::optional<Failure> Connect(const std::filesystem::path& file, Database& db) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (code != SQLITE_OK) {
        return FailureOf(raw, code);
    }
    sqlite3_busy_timeout(db.get(), 2000);
    // FULL syncs the rollback journal before the store changes, so a commit cut short rolls back on the next
    // open instead of leaving part of a save.
    if (auto failure = Execute(db.get(), "PRAGMA synchronous = FULL")) {
        return failure;
    }
    if (auto failure = CheckIntegrity(db.get())) {
        return failure;
    }
    if (auto failure = CheckTable(db.get())) {
        return failure;
    }
    return Execute(db.get(), ("CREATE TABLE IF NOT EXISTS " + std::string(kTableDefinition)).c_str());
}

std::optional<Value> ReadFloat(sqlite3_stmt* row) {
    const int storage = sqlite3_column_type(row, 2);
    if (storage == SQLITE_NULL) {
        return Value(std::numeric_limits<float>::quiet_NaN());  // SQLite keeps a NaN as NULL
    }
    if (storage != SQLITE_FLOAT) {
        return std::nullopt;
    }
    const double real = sqlite3_column_double(row, 2);
    if (std::isfinite(real) && std::abs(real) > std::numeric_limits<float>::max()) {
        return std::nullopt;  // it would read as an infinity
    }
    return Value(static_cast<float>(real));
}

// The value of a row of (key, type, value) when the stored value is of the kind its type names; a row
// holding anything else ('abc', 3.75 or NULL in an integer row) is not read as some other number.
std::optional<Value> ReadValue(sqlite3_stmt* row) {
    const std::string type = ColumnText(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == kIntType && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (number < INT_MIN || number > INT_MAX) {
            return std::nullopt;
        }
        return Value(static_cast<int>(number));
    }
    if (type == kFloatType) {
        return ReadFloat(row);
    }
    if (type == kStringType && storage == SQLITE_TEXT) {
        return Value(ColumnText(row, 2));
    }
    return std::nullopt;
}

std::optional<Failure> ReadAll(sqlite3* db, const std::filesystem::path& file, Contents& contents) {
    Statement select;
    if (auto failure = Prepare(db, "SELECT key, type, value FROM prefs", select)) {
        return failure;
    }
    int code;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnText(select.get(), 0);
        if (auto value = ReadValue(select.get())) {
            contents.stored.insert_or_assign(key, *value);
            contents.values.insert_or_assign(std::move(key), std::move(*value));
        } else {
            Debug::LogWarning("Player preferences in " + file.string() + ": the value of key '" + key +
                              "' is unreadable and was skipped; the file keeps it as it is");
            contents.unreadableKeys.insert(std::move(key));
        }
    }
    if (code != SQLITE_DONE) {
        return FailureOf(db, code);
    }
    return std::nullopt;
}

std::optional<Failure> OpenAndRead(const std::filesystem::path& file, Database& db, Contents& contents) {
    if (auto failure = Connect(file, db)) {
        return failure;
    }
    return ReadAll(db.get(), file, contents);
}

// The first free name of the form "<file>.damaged-N", so that no earlier damaged file is ever overwritten.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path candidate = file;
        candidate += ".damaged-" + std::to_string(number);
        if (!std::filesystem::exists(candidate)) {
            return candidate;
        }
    }
}

// Moves the file and its journal files together, so that SQLite never pairs a journal with another store.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = FreeAsideName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        Debug::LogError("Player preferences: could not move the damaged file " + file.string() +
                        " aside: " + error.message());
        return std::nullopt;
    }
    for (const char* suffix : kCompanionSuffixes) {
        std::filesystem::path companion = file;
        companion += suffix;
        if (std::filesystem::exists(companion, error)) {
            std::filesystem::path companionAside = aside;
            companionAside += suffix;
            std::filesystem::rename(companion, companionAside, error);
        }
    }
    return aside;
}

std::optional<Failure> ReplaceDamaged(const std::filesystem::path& file, const Failure& damage,
                                      Database& db) {
    db.reset();
    const auto aside = MoveAside(file);
    if (!aside) {
        return Failure{SQLITE_CANTOPEN, "the damaged file could not be moved aside"};
    }
    Debug::LogWarning("Player preferences in " + file.string() + " are damaged (" + damage.message +
                      "); the file was moved to " + aside->string() + " and an empty store started");
    return Connect(file, db);
}

// SQLite follows a symbolic link in the store's place, a dangling one too, and would create the file at its
// end: the store and its journals are used only where they really lie in the data folder.
bool LeadsOutside(const std::filesystem::path& dataFolder) {
    if (!ContainedPath::Resolve(dataFolder, kStoreFileName)) {
        return true;
    }
    return std::any_of(std::begin(kCompanionSuffixes), std::end(kCompanionSuffixes), [&](const char* suffix) {
        return !ContainedPath::Resolve(dataFolder, std::string(kStoreFileName) + suffix);
    });
}

// SQLite opens whatever lies at the store's paths: a FIFO there would block the program on its first
// read, a device would be written to.
bool HoldsNoRegularFile(const std::filesystem::path& dataFolder) {
    const auto isOther = [&](const std::string& name) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(dataFolder / name, error);
        return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
    };
    return isOther(kStoreFileName) ||
           std::any_of(std::begin(kCompanionSuffixes), std::end(kCompanionSuffixes),
                       [&](const char* suffix) { return isOther(std::string(kStoreFileName) + suffix); });
}

bool IsLargerThan(const std::filesystem::path& file, std::uintmax_t bytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return !error && size > bytes;
}

void LogUnusable(const std::filesystem::path& file, const std::string& reason) {
    Debug::LogError("Player preferences: cannot use " + file.string() + " (" + reason +
                    "); values are kept in memory only");
}

// The text must outlive the statement's next step: SQLite reads it without copying.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// What the file holds under one key: nothing, a value the store reads, or a row it cannot read.
struct RowState {
    bool present = false;
    std::optional<Value> value;
};

bool SameValue(const Value& left, const Value& right) {
    const float* leftReal = std::get_if<float>(&left);
    const float* rightReal = std::get_if<float>(&right);
    if (leftReal != nullptr && rightReal != nullptr && std::isnan(*leftReal) && std::isnan(*rightReal)) {
        return true;
    }
    return left == right;
}

bool SameState(const RowState& left, const RowState& right) {
    if (left.present != right.present || left.value.has_value() != right.value.has_value()) {
        return false;
    }
    return !left.value || SameValue(*left.value, *right.value);
}

// The row as this program last saw it in the file.
RowState KnownState(const Contents& contents, const std::string& key) {
    const auto stored = contents.stored.find(key);
    if (stored != contents.stored.end()) {
        return {true, stored->second};
    }
    return {contents.unreadableKeys.contains(key), std::nullopt};
}

// Writes the program's changes key by key, each after a look at what the file holds under the key now.
class ChangeWriter {
public:
    explicit ChangeWriter(sqlite3* db) : db_(db) {}

    std::optional<Failure> PrepareStatements() {
        if (auto failure = Prepare(db_, "SELECT key, type, value FROM prefs WHERE key = ?1", select_)) {
            return failure;
        }
        if (auto failure = Prepare(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)",
                                   insert_)) {
            return failure;
        }
        return Prepare(db_, "DELETE FROM prefs WHERE key = ?1", erase_);
    }

    std::optional<Failure> Write(const Contents& contents, Keys& changedByOthers) {
        for (const auto& key : contents.changedKeys) {
            auto fileState = StateInFile(key);
            if (!fileState) {
                return FailureOf(db_, sqlite3_errcode(db_));
            }
            if (!SameState(*fileState, KnownState(contents, key))) {
                changedByOthers.insert(key);
            }
            const auto value = contents.values.find(key);
            const bool done = value != contents.values.end() ? Insert(key, value->second) : Erase(key);
            if (!done) {
                return FailureOf(db_, sqlite3_errcode(db_));
            }
        }
        return std::nullopt;
    }

private:
    std::optional<RowState> StateInFile(const std::string& key) {
        sqlite3_reset(select_.get());
        BindText(select_.get(), 1, key);
        const int code = sqlite3_step(select_.get());
        if (code == SQLITE_DONE) {
            return RowState{};
        }
        if (code != SQLITE_ROW) {
            return std::nullopt;
        }
        return RowState{true, ReadValue(select_.get())};
    }

    bool Insert(const std::string& key, const Value& value) {
        sqlite3_reset(insert_.get());
        BindText(insert_.get(), 1, key);
        if (const int* number = std::get_if<int>(&value)) {
            BindText(insert_.get(), 2, kIntType);
            sqlite3_bind_int64(insert_.get(), 3, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            BindText(insert_.get(), 2, kFloatType);
            sqlite3_bind_double(insert_.get(), 3, *real);
        } else {
            BindText(insert_.get(), 2, kStringType);
            BindText(insert_.get(), 3, std::get<std::string>(value));
        }
        return sqlite3_step(insert_.get()) == SQLITE_DONE;
    }

    bool Erase(const std::string& key) {
        sqlite3_reset(erase_.get());
        BindText(erase_.get(), 1, key);
        return sqlite3_step(erase_.get()) == SQLITE_DONE;
    }

    sqlite3* db_;
    Statement select_;
    Statement insert_;
    Statement erase_;
};

std::optional<Failure> WriteChanges(sqlite3* db, const Contents& contents, Keys& changedByOthers) {
    ChangeWriter writer(db);
    if (auto failure = writer.PrepareStatements()) {
        return failure;
    }
    return writer.Write(contents, changedByOthers);
}

// After a commit the file holds the program's values under every changed key.
void MarkWritten(Contents& contents) {
    for (const auto& key : contents.changedKeys) {
        contents.unreadableKeys.erase(key);
        const auto value = contents.values.find(key);
        if (value != contents.values.end()) {
            contents.stored.insert_or_assign(key, value->second);
        } else {
            contents.stored.erase(key);
        }
    }
    contents.changedKeys.clear();
}

void WarnChangedByOthers(const std::filesystem::path& file, const Keys& keys) {
    for (const auto& key : keys) {
        Debug::LogWarning("Player preferences in " + file.string() + ": another program changed key '" + key +
                          "' after this one read it; this program's value replaced it");
    }
}

template <typename T>
void Set(const std::string& key, T value) {
    store().contents.values.insert_or_assign(key, Value(std::move(value)));
    store().contents.changedKeys.insert(key);
}

template <typename T>
T Get(const std::string& key, const T& defaultValue) {
    const auto found = store().contents.values.find(key);
    if (found == store().contents.values.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

}  // namespace

void PlayerPrefs::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}

std::map<std::string, PlayerPrefs::Value> PlayerPrefs::Entries() {
    const Values& values = store().contents.values;
    return {values.begin(), values.end()};
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return store().contents.values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Contents& contents = store().contents;
    const bool held = contents.values.erase(key) > 0 || contents.unreadableKeys.contains(key);
    if (held) {
        contents.changedKeys.insert(key);
    }
}

void PlayerPrefs::DeleteAll() {
    Contents& contents = store().contents;
    for (const auto& [key, value] : contents.values) {
        contents.changedKeys.insert(key);
    }
    contents.changedKeys.insert(contents.unreadableKeys.begin(), contents.unreadableKeys.end());
    contents.values.clear();
}

void PlayerPrefs::Save() {
    Store& current = store();
    if (current.contents.changedKeys.empty()) {
        return;
    }
    if (!current.db) {
        Debug::LogError("Player preferences: no store file is open; the values were not saved");
        return;
    }
    sqlite3* db = current.db.get();
    Keys changedByOthers;
    std::optional<Failure> failure = Execute(db, "BEGIN IMMEDIATE");
    if (!failure) {
        failure = WriteChanges(db, current.contents, changedByOthers);
    }
    if (!failure) {
        failure = Execute(db, "COMMIT");
    }
    if (failure) {
        Execute(db, "ROLLBACK");
        Debug::LogError("Player preferences: saving to " + current.file.string() + " failed (" +
                        failure->message + "); the file keeps its previous values");
        return;
    }
    MarkWritten(current.contents);
    WarnChangedByOthers(current.file, changedByOthers);
}

bool PlayerPrefs::Open(const std::filesystem::path& dataFolder) {
    Close();
    Store& current = store();
    const std::filesystem::path file = StoreFile(dataFolder);
    std::error_code folderError;
    std::filesystem::create_directories(dataFolder, folderError);
    if (folderError) {
        LogUnusable(file, "the data folder cannot be created: " + folderError.message());
        return false;
    }
    if (LeadsOutside(dataFolder)) {
        LogUnusable(file, "it or its journal is a symbolic link that leads outside the data folder");
        return false;
    }
    if (HoldsNoRegularFile(dataFolder)) {
        LogUnusable(file, "it or its journal is not a regular file");
        return false;
    }
    if (IsLargerThan(file, kMaxStoreBytes)) {
        LogUnusable(file, "it is larger than " + std::to_string(kMaxStoreBytes >> 20) + " MiB");
        return false;
    }
    Contents contents;
    std::optional<Failure> failure = OpenAndRead(file, current.db, contents);
    if (failure && IsDamage(*failure)) {
        contents = {};
        failure = ReplaceDamaged(file, *failure, current.db);
    }
    if (failure) {
        current.db.reset();
        LogUnusable(file, failure->message);
        return false;
    }
    current.contents = std::move(contents);
    current.file = file;
    return true;
}

void PlayerPrefs::Close() {
    Store& current = store();
    current.db.reset();
    current.contents = {};
    current.file.clear();
}

void PlayerPrefs::OnApplicationQuit() {
    Save();
    Close();
}

std::filesystem::path PlayerPrefs::StoreFile(const std::filesystem::path& dataFolder) {
    return dataFolder / kStoreFileName;
}

std::optional<std::filesystem::path> PlayerPrefs::DefaultDataFolder() {
    // Only an absolute XDG_DATA_HOME counts; a relative one is ignored, as the base-directory rules say.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "brenloch";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "brenloch";
    }
    return std::nullopt;
}

}  // namespace engine
