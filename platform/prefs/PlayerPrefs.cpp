#include "platform/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>
#include <variant>

#include "platform/core/app/Debug.h"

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

// What a store file holds: the values the program understands, and the keys of rows it does not (an
// unknown type, an integer out of range). Those rows stay in the file as they are until the program
// sets or deletes their key.
struct Contents {
    Values values;
    Keys unreadableKeys;
};

struct Store {
    Contents contents;
    Database db;
    std::filesystem::path file;
    bool dirty = false;
};

Store& store() {
    static Store instance;
    return instance;
}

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
    return Execute(
        db.get(),
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)");
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return std::string(text != nullptr ? text : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

std::optional<Value> ReadValue(sqlite3_stmt* row) {
    const std::string type = ColumnText(row, 1);
    if (type == kIntType) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (number < INT_MIN || number > INT_MAX) {
            return std::nullopt;
        }
        return Value(static_cast<int>(number));
    }
    if (type == kFloatType) {
        return Value(static_cast<float>(sqlite3_column_double(row, 2)));
    }
    if (type == kStringType) {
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
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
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

void LogUnusable(const std::filesystem::path& file, const std::string& reason) {
    Debug::LogError("Player preferences: cannot use " + file.string() + " (" + reason +
                    "); values are kept in memory only");
}

// The text must outlive the statement's next step: SQLite reads it without copying.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Deletes the rows whose key the program no longer holds, leaving the unreadable ones alone.
std::optional<Failure> DeleteDropped(sqlite3* db, const Contents& contents) {
    Statement select;
    if (auto failure = Prepare(db, "SELECT key FROM prefs", select)) {
        return failure;
    }
    Keys dropped;
    int code;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnText(select.get(), 0);
        if (!contents.values.contains(key) && !contents.unreadableKeys.contains(key)) {
            dropped.insert(std::move(key));
        }
    }
    if (code != SQLITE_DONE) {
        return FailureOf(db, code);
    }
    Statement erase;
    if (auto failure = Prepare(db, "DELETE FROM prefs WHERE key = ?1", erase)) {
        return failure;
    }
    for (const auto& key : dropped) {
        BindText(erase.get(), 1, key);
        if (sqlite3_step(erase.get()) != SQLITE_DONE) {
            return FailureOf(db, sqlite3_errcode(db));
        }
        sqlite3_reset(erase.get());
    }
    return std::nullopt;
}

std::optional<Failure> WriteValues(sqlite3* db, const Values& values) {
    Statement insert;
    if (auto failure =
            Prepare(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", insert)) {
        return failure;
    }
    for (const auto& [key, value] : values) {
        BindText(insert.get(), 1, key);
        if (const int* number = std::get_if<int>(&value)) {
            BindText(insert.get(), 2, kIntType);
            sqlite3_bind_int64(insert.get(), 3, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            BindText(insert.get(), 2, kFloatType);
            sqlite3_bind_double(insert.get(), 3, *real);
        } else {
            BindText(insert.get(), 2, kStringType);
            BindText(insert.get(), 3, std::get<std::string>(value));
        }
        const int code = sqlite3_step(insert.get());
        if (code != SQLITE_DONE) {
            return FailureOf(db, code);
        }
        sqlite3_reset(insert.get());
    }
    return std::nullopt;
}

std::optional<Failure> WriteAll(sqlite3* db, const Contents& contents) {
    if (auto failure = DeleteDropped(db, contents)) {
        return failure;
    }
    return WriteValues(db, contents.values);
}

template <typename T>
void Set(const std::string& key, T value) {
    store().contents.unreadableKeys.erase(key);
    store().contents.values.insert_or_assign(key, Value(std::move(value)));
    store().dirty = true;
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

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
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
    const bool held = contents.values.erase(key) + contents.unreadableKeys.erase(key) > 0;
    if (held) {
        store().dirty = true;
    }
}

void PlayerPrefs::DeleteAll() {
    store().contents = {};
    store().dirty = true;
}

void PlayerPrefs::Save() {
    Store& current = store();
    if (!current.dirty) {
        return;
    }
    if (!current.db) {
        Debug::LogError("Player preferences: no store file is open; the values were not saved");
        return;
    }
    sqlite3* db = current.db.get();
    std::optional<Failure> failure = Execute(db, "BEGIN IMMEDIATE");
    if (!failure) {
        failure = WriteAll(db, current.contents);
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
    current.dirty = false;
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
    current.dirty = false;
}

void PlayerPrefs::OnApplicationQuit() {
    Save();
    Close();
}

std::filesystem::path PlayerPrefs::StoreFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "prefs.sqlite";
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
