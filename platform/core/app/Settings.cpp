/*
 * Turns a JSON file into a map of text values and answers lookups from it, with the environment
 * consulted first each time. Load finds and reads the file and Parse checks and converts it;
 * Require and GetPositive both go through Get, so the environment override applies to them too.
 * Problems with the file throw SettingsError, while a malformed number at lookup is logged and
 * replaced by the fallback.
 */
#include "platform/core/app/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/app/Debug.h"
#include "platform/core/app/LogExcerpt.h"
#include "platform/core/app/SettingsError.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContainedPath.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonText.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "settings.json";
constexpr std::string_view kVariablePrefix = "BRENLOCH_";

Settings& installed() {
    static Settings settings;
    return settings;
}

std::string ValueText(const nlohmann::json& value, const std::string& key, const std::string& source) {
    // A string is fetched as its content because dump() would add quotes. Numbers and booleans
    // have none, so 30 becomes "30" and true becomes "true"; null, arrays and objects throw.
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number() || value.is_boolean()) {
        return value.dump();
    }
    throw SettingsError("Settings file " + source + ": the value of '" + key +
                        "' must be a text, a number or a boolean");
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& contentFolder) {
    std::filesystem::path file;
    std::string text;
    try {
        file = ContainedPath::Require(contentFolder, kFileName, "content");
        std::error_code error;
        // Only a definite "does not exist" counts as missing. If the check itself fails, control
        // goes on to the read, so the problem is not mistaken for an absent file.
        if (!std::filesystem::exists(file, error) && !error) {
            Debug::LogWarning("No settings file at " + file.string() +
                              "; settings come from the environment only");
            return Settings();
        }
        text = InputFile::Read(file, InputFileLimit::kSmall);
    } catch (const AssetError& refused) {
        // Translated so that callers need to handle one error type for the settings file.
        throw SettingsError(std::string("Settings file: ") + refused.what());
    }
    return Parse(text, file.string());
}

Settings Settings::Parse(std::string_view json, const std::string& source) {
    auto parsed = JsonText::TryParse(json);
    if (!parsed.value) {
        throw SettingsError("Settings file " + source + " is not valid JSON: " + parsed.error);
    }
    const nlohmann::json& document = *parsed.value;
    if (!document.is_object()) {
        throw SettingsError("Settings file " + source + " must hold a JSON object of settings");
    }
    Settings settings;
    for (const auto& [key, value] : document.items()) {
        settings.values_.emplace(key, ValueText(value, key, source));
    }
    return settings;
}

std::optional<std::string> Settings::Get(std::string_view key) const {
    if (const char* overridden = std::getenv(VariableName(key).c_str())) {
        // Copied at once, because a later change to the environment may invalidate the pointer
        // getenv returned.
        return std::string(overridden);
    }
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string Settings::Require(std::string_view key) const {
    if (auto value = Get(key)) {
        return *value;
    }
    throw SettingsError("Missing required setting '" + std::string(key) + "': set it in " +
                        std::string(kFileName) + " or in the environment variable " + VariableName(key));
}

std::int64_t Settings::GetPositive(std::string_view key, std::int64_t fallback, std::int64_t largest) const {
    const auto value = Get(key);
    if (!value)
        return fallback;
    std::int64_t number = 0;
    const char* end = value->data() + value->size();
    // from_chars skips no spaces and takes no leading '+', and `stop` must reach the end, so "30s"
    // and " 30" are rejected like an empty text.
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    // With `largest` 100, "250" gives 100 and "40" gives 40. The fallback is returned elsewhere
    // without being held to `largest`.
    if (error == std::errc() && stop == end && number > 0)
        return std::min(number, largest);
    // Digits too long for 64 bits still mean a large number, so they give `largest` without a
    // warning. A leading '-' excludes hugely negative values, which fall through to the warning.
    if (error == std::errc::result_out_of_range && stop == end && value->front() != '-')
        return largest;
    Debug::LogWarning("Setting '" + std::string(key) + "' must be a whole number above 0, not '" +
                      LogExcerpt::Of(*value) + "'; using " + std::to_string(fallback));
    return fallback;
}

std::string Settings::VariableName(std::string_view key) {
    std::string name(kVariablePrefix);
    for (const char character : key) {
        // isalnum and toupper are undefined for negative values, which a plain char may hold.
        const auto byte = static_cast<unsigned char>(character);
        // Distinct keys can share a variable: "save.key" and "save_key" both map to
        // BRENLOCH_SAVE_KEY.
        name += std::isalnum(byte) != 0 ? static_cast<char>(std::toupper(byte)) : '_';
    }
    return name;
}

const Settings& Settings::current() {
    return installed();
}

void Settings::SetCurrent(Settings settings) {
    // Assigns into the same object, so references obtained from current() see the new settings.
    installed() = std::move(settings);
}

}  // namespace engine
