/*
 * Turns the JSON text of the axes file into a list of InputAxis values. Load reads the text and
 * hands it to Parse, which checks the outer shape and then builds the entries one by one through
 * ReadAxis and its field readers. A field reader reports a problem by throwing BadEntry, which
 * Parse catches per entry, so one bad axis is logged and skipped while the others stay. The field
 * readers' messages are sentence endings that Parse joins to the label of the axis.
 */
#include "platform/input/legacy/InputAxesFile.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_set>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonText.h"

namespace engine {

namespace {

using nlohmann::json;

// Why an axis entry cannot be used.
class BadEntry : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Called for entries that have already failed, so it accepts any JSON value. Without a usable name
// it counts from 1: the third entry becomes "axis 3".
std::string AxisLabel(const json& entry, std::size_t index) {
    const auto name = entry.is_object() ? entry.find("name") : entry.end();
    if (entry.is_object() && name != entry.end() && name->is_string() && !name->get<std::string>().empty()) {
        return "axis '" + name->get<std::string>() + "'";
    }
    return "axis " + std::to_string(index + 1);
}

// The names of the axes read so far.
using TakenNames = std::unordered_set<std::string>;

// Requires a non-empty string that no accepted axis has used.
std::string ReadName(const json& entry, const TakenNames& taken) {
    const auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
        throw BadEntry("has no name");
    }
    const auto text = name->get<std::string>();
    if (taken.contains(text)) {
        throw BadEntry("is defined before");
    }
    return text;
}

InputAxis::Kind ReadKind(const json& entry) {
    const auto kind = entry.find("kind");
    // A missing kind and one that is not a string both end as nullopt, so a single check below
    // rejects them together with unknown names.
    const auto found = kind != entry.end() && kind->is_string()
                           ? InputAxis::KindFromName(kind->get<std::string>())
                           : std::nullopt;
    if (!found) {
        // dump writes the value as JSON, so any type can be shown: the number 5 appears as '5',
        // and a string keeps its double quotes inside the single ones.
        const std::string given = kind == entry.end() ? "none" : "'" + kind->dump() + "'";
        throw BadEntry("has the kind " + given + "; the kinds are keyPair, mouseX, mouseY and wheel");
    }
    return *found;
}

Key ReadKey(const json& name, const char* field) {
    if (!name.is_string() || name.get<std::string>().empty()) {
        throw BadEntry(std::string("needs a key name in '") + field + "'");
    }
    const auto key = KeyFromName(name.get<std::string>());
    if (!key) {
        throw BadEntry(std::string("names an unknown key '") + name.get<std::string>() + "' in '" + field +
                       "'");
    }
    return *key;
}

// Accepts one key name or a list of them. An empty list counts as missing, and one bad name in a
// list rejects the whole axis.
std::vector<Key> ReadKeys(const json& entry, const char* field) {
    const auto keys = entry.find(field);
    if (keys == entry.end() || (keys->is_array() && keys->empty())) {
        throw BadEntry(std::string("needs a key name in '") + field + "'");
    }
    std::vector<Key> read;
    if (keys->is_array()) {
        for (const auto& name : *keys) {
            read.push_back(ReadKey(name, field));
        }
    } else {
        read.push_back(ReadKey(*keys, field));
    }
    return read;
}

// A missing field gives the fallback unchecked. A value that is not a number becomes -1, so it
// fails the same range check as a negative one.
float ReadAmount(const json& entry, const char* field, float fallback) {
    const auto value = entry.find(field);
    if (value == entry.end()) {
        return fallback;
    }
    // A number beyond the range of float would turn into an infinity.
    const float amount = value->is_number() ? static_cast<float>(value->get<double>()) : -1.0f;
    // Written as a negated comparison so that NaN fails too. The second test catches numbers such
    // as 1e39, which fit a double but lie above the largest float, about 3.4e38.
    if (!(amount >= 0.0f) || !std::isfinite(amount)) {
        throw BadEntry(std::string("needs a number of 0 or more in '") + field + "'");
    }
    return amount;
}

// Takes a real JSON boolean; 1 or "true" in quotes is rejected.
bool ReadSnap(const json& entry) {
    const auto snap = entry.find("snap");
    if (snap == entry.end()) {
        return false;
    }
    if (!snap->is_boolean()) {
        throw BadEntry("needs true or false in 'snap'");
    }
    return snap->get<bool>();
}

// Stops at the first problem by throwing, so a half-filled axis does not reach the caller.
InputAxis ReadAxis(const json& entry, const TakenNames& taken) {
    if (!entry.is_object()) {
        throw BadEntry("is not an object");
    }
    InputAxis axis;
    axis.name = ReadName(entry, taken);
    axis.kind = ReadKind(entry);
    // The other kinds have no use for keys, so "positive" and "negative" are not looked at for
    // them, even if they are wrong.
    if (axis.kind == InputAxis::Kind::KeyPair) {
        axis.positiveKeys = ReadKeys(entry, "positive");
        axis.negativeKeys = ReadKeys(entry, "negative");
    }
    axis.sensitivity = ReadAmount(entry, "sensitivity", 1.0f);
    axis.gravity = ReadAmount(entry, "gravity", 0.0f);
    axis.deadZone = ReadAmount(entry, "deadZone", 0.0f);
    axis.snap = ReadSnap(entry);
    return axis;
}

}  // namespace

// A fault in the outer shape gives an empty list, while a fault inside an entry costs just that
// entry. The result keeps the order of the file.
std::vector<InputAxis> InputAxesFile::Parse(std::string_view text, const std::string& source) {
    auto parsed = JsonText::TryParse(text);
    if (!parsed.value) {
        Debug::LogError("Input axes file '" + source + "' is not valid JSON: " + parsed.error);
        return {};
    }
    const json& root = *parsed.value;
    const auto list = root.is_object() ? root.find("axes") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array()) {
        Debug::LogError("Input axes file '" + source + "' has no list of axes (\"axes\": [...])");
        return {};
    }
    std::vector<InputAxis> axes;
    TakenNames taken;
    for (std::size_t index = 0; index < list->size(); ++index) {
        const json& entry = (*list)[index];
        try {
            axes.push_back(ReadAxis(entry, taken));
            // The name is taken after the axis has been accepted. If a first "Jump" is rejected
            // for its kind, a later valid "Jump" can still be used.
            taken.insert(axes.back().name);
        } catch (const BadEntry& problem) {
            Debug::LogError("Input axes file '" + source + "': " + AxisLabel(entry, index) + " " +
                            problem.what() + "; it is left out");
        }
    }
    return axes;
}

// Turns an AssetError from reading into a log entry and an empty list. The path is passed on as
// the source that Parse names in its messages.
std::vector<InputAxis> InputAxesFile::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = InputFile::Read(file, InputFileLimit::kSmall);
    } catch (const AssetError& error) {
        Debug::LogError(std::string("Input axes file not read: ") + error.what());
        return {};
    }
    return Parse(text, file.string());
}

}  // namespace engine
