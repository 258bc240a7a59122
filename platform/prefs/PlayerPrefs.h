#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// The player's preferences: typed values kept in memory and written to a SQLite file in the data folder.
//
// A key holds one type at a time: setting it with another type replaces the value, and a getter of another
// type returns its default. Nothing reaches the file until Save (or OnApplicationQuit), which writes the
// changes in one transaction, so a crash during a save leaves either the previous or the new state on disk,
// never a mix. A save writes exactly the keys set or deleted since the last one: several programs may use
// one data folder, and the rows the others saved meanwhile stay. When two set the same key, the last save
// wins, and it logs a warning naming the key when the file's row changed after this program read it. Rows
// the store cannot read (an unknown type, a value of another kind than its type says, a number out of
// range) are skipped with a warning and kept in the file as they are until their key is set or deleted.
// Until Open is called the values live in memory only. Main thread only.
class PlayerPrefs {
public:
    // The largest store file read: far more than preferences take, as large as the data files the
    // programs read.
    static constexpr std::uintmax_t kMaxStoreBytes = std::uintmax_t{16} << 20;

    static void SetString(const std::string& key, std::string value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);

    using Value = std::variant<int, float, std::string>;
    // Every key with its value, in key order.
    static std::map<std::string, Value> Entries();

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the keys set or deleted since the last save to the file in one transaction. A failure is
    // logged as an error and leaves the file as it was; the next Save tries again.
    static void Save();

    // Uses the store file in dataFolder (created with the folder when missing) and replaces what is in
    // memory with what the file holds. A damaged file, or one whose prefs table this store did not make, is
    // logged as a warning and moved aside under a new name, and an empty store starts in its place. Returns
    // false, with an error logged, when the folder or the file cannot be used (no permission, locked by
    // another program, a symbolic link in the store's place that leads outside the folder, a store file
    // larger than kMaxStoreBytes, which is left as it is): the store then lives in memory only.
    static bool Open(const std::filesystem::path& dataFolder);

    // Closes the file and forgets every value without saving, as a restart or a crash would.
    static void Close();

    // Saves and closes; the frame loop calls this when the application quits.
    static void OnApplicationQuit();

    // The store file inside a data folder.
    static std::filesystem::path StoreFile(const std::filesystem::path& dataFolder);

    // $XDG_DATA_HOME/brenloch, else ~/.local/share/brenloch; none when neither variable gives a folder.
    static std::optional<std::filesystem::path> DefaultDataFolder();
};

}  // namespace engine
