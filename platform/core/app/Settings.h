#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The settings of an installation: text values read from settings.json in the content folder, a JSON object
// whose values are texts, numbers or booleans (numbers and booleans read as their JSON text).
//
// Every key can be overridden by an environment variable named BRENLOCH_ followed by the key in upper case,
// with every character other than a letter or digit turned into '_':
//     backend_url -> BRENLOCH_BACKEND_URL,   save.key -> BRENLOCH_SAVE_KEY
// A variable that is set, even to an empty text, wins over the file, and counts for keys the file lacks.
// The environment is read on each lookup.
class Settings {
public:
    Settings() = default;

    // Reads <contentFolder>/settings.json. A missing file gives settings from the environment alone (with a
    // warning logged); a path that is not a regular file of at most InputFileLimit::kSmall bytes (a pipe,
    // device or directory), one that a link takes outside the content folder, or a file that is not a JSON
    // object of texts, numbers and booleans, throws SettingsError naming the file.
    static Settings Load(const std::filesystem::path& contentFolder);

    // The same from JSON text; source names it in errors.
    static Settings Parse(std::string_view json, const std::string& source);

    std::optional<std::string> Get(std::string_view key) const;

    // The value of a setting the program cannot run without; throws SettingsError naming the key and its
    // environment variable when neither the file nor the environment gives one.
    std::string Require(std::string_view key) const;

    // A setting that counts something (bytes, seconds, milliseconds): a whole number above 0, taken as
    // `largest` when it is larger. Without one, `fallback`; a value that is not such a number is warned
    // about, naming the key, and `fallback` is used.
    std::int64_t GetPositive(std::string_view key, std::int64_t fallback,
                             std::int64_t largest = std::numeric_limits<std::int64_t>::max()) const;

    // The environment variable that overrides key.
    static std::string VariableName(std::string_view key);

    // The settings the running program was started with; empty until the player installs them.
    static const Settings& current();
    static void SetCurrent(Settings settings);

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
