/*
 * Builds a mixer from JSON and turns its decibel parameters into gains. Loading runs in three
 * passes: groups, then parameters, then the volume names that tie the two together. An entry that
 * cannot be used is logged and left out while the rest still loads; only unreadable files, invalid
 * JSON or a document that is no object give an empty Ref. Afterwards SetFloat and ClearFloat
 * change parameter values, and GainOf reads them anew at each call, so no gain has to be
 * refreshed.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonText.h"
#include "platform/core/object/World.h"

namespace engine {
namespace {

constexpr const char* kDefaultMasterName = "Master";

// The text under `key`; empty when it is missing or not text.
std::string TextField(const nlohmann::json& object, const char* key) {
    const auto field = object.find(key);
    return field != object.end() && field->is_string() ? field->get<std::string>() : std::string();
}

// A group's "volume": one parameter name, or a list of them; an entry that is no text names nothing,
// which the caller reports as no exposed parameter.
std::vector<std::string> VolumeNames(const nlohmann::json& volume) {
    if (!volume.is_array())
        return {volume.is_string() ? volume.get<std::string>() : std::string()};
    std::vector<std::string> names;
    for (const nlohmann::json& name : volume)
        names.push_back(name.is_string() ? name.get<std::string>() : std::string());
    return names;
}

}  // namespace

AudioMixer::AudioMixer(std::string name) : Object(std::move(name)) {}

Ref<AudioMixer> AudioMixer::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = InputFile::Read(file, InputFileLimit::kData);
    } catch (const AssetError& error) {
        Debug::LogError(std::string("AudioMixer: ") + error.what());
        return {};
    }
    return FromText(text, file.stem().string(), file.string());
}

Ref<AudioMixer> AudioMixer::Parse(std::string_view json, std::string name) {
    // A copy, because `name` is moved away in the same call that needs the source text.
    const std::string source = name;
    return FromText(json, std::move(name), source);
}

Ref<AudioMixer> AudioMixer::FromText(std::string_view json, std::string name, const std::string& source) {
    const auto parsed = JsonText::TryParse(json);
    if (!parsed.value) {
        Debug::LogError("AudioMixer '" + source + "': not valid JSON: " + parsed.error);
        return {};
    }
    const nlohmann::json& document = *parsed.value;
    if (!document.is_object()) {
        Debug::LogError("AudioMixer '" + source + "': the asset is not a JSON object");
        return {};
    }
    auto mixer = std::make_shared<AudioMixer>(std::move(name));
    // The order matters: BindGroupVolumes looks up both groups and parameters, so it runs last. A
    // missing key falls back to an empty list or object and is no error, while a value of the
    // wrong type reaches the readers and is logged there.
    mixer->ReadGroups(document.value("groups", nlohmann::json::array()));
    mixer->ReadParameters(document.value("parameters", nlohmann::json::object()));
    mixer->BindGroupVolumes(document.value("groups", nlohmann::json::array()));
    // Taken before the move below empties `mixer`.
    Ref<AudioMixer> created(mixer.get());
    World::Current().Adopt(std::move(mixer));
    return created;
}

void AudioMixer::ReadGroups(const nlohmann::json& groups) {
    if (!groups.is_array()) {
        LogEntryError("groups", "not a list");
    } else {
        TooDeep tooDeep;
        for (std::size_t i = 0; i < groups.size(); ++i)
            ReadGroup(groups[i], i, tooDeep);
        if (!tooDeep.names.empty())
            LogTooDeep(tooDeep);
    }
    // Also reached when each listed entry was refused, so a loaded mixer has at least its master
    // group.
    if (groups_.empty())
        AddGroup(kDefaultMasterName, nullptr);
}

void AudioMixer::ReadGroup(const nlohmann::json& group, std::size_t index, TooDeep& tooDeep) {
    const std::string entry = "group " + std::to_string(index);
    const std::string name = group.is_object() ? TextField(group, "name") : std::string();
    if (name.empty()) {
        LogEntryError(entry, "it has no name");
        return;
    }
    // Names left out for depth count as taken too, so a later entry cannot reuse one and be
    // mistaken for the parent of the groups listed under it.
    if (FindGroup(name) != nullptr || tooDeep.names.contains(name)) {
        LogEntryError(entry, "a group named '" + name + "' is already there");
        return;
    }
    const std::string parentName = TextField(group, "parent");
    // No group accepted yet means this entry is to be the master. If it is refused for naming a
    // parent, the next entry gets the same chance.
    if (groups_.empty()) {
        if (!parentName.empty())
            LogEntryError(entry, "the master group cannot have a parent");
        else
            AddGroup(name, nullptr);
        return;
    }
    // Parents are looked up among the groups read so far, so a parent has to be listed before its
    // children and no cycle can form. A second group without a parent finds nothing under the
    // empty name and ends in the error at the bottom.
    const Entry* parent = FindGroup(parentName);
    if (parent != nullptr && parent->depth < kMaxGroupDepth) {
        AddGroup(name, parent);
        return;
    }
    // The parent stands at the depth limit or was itself left out for depth. Such groups are only
    // collected here, so that a deep branch gives one message from ReadGroups and not one for each
    // group.
    if (parent != nullptr || tooDeep.names.contains(parentName)) {
        if (tooDeep.names.empty())
            tooDeep.first = entry + " ('" + name + "')";
        tooDeep.names.insert(name);
        return;
    }
    LogEntryError(entry, "its parent '" + parentName + "' is not a group listed before it");
}

void AudioMixer::LogTooDeep(const TooDeep& tooDeep) const {
    // The set includes the first group, which the message names by itself: three names leave 2 to
    // count. The caller makes sure that the set is not empty, or this would wrap around.
    const std::size_t under = tooDeep.names.size() - 1;
    const std::string others = under == 0   ? std::string()
                               : under == 1 ? " and the group under it"
                                            : " and the " + std::to_string(under) + " groups under it";
    Debug::LogError("AudioMixer '" + name() + "': " + tooDeep.first + others + (under == 0 ? " is" : " are") +
                    " left out: a group stands at most " + std::to_string(kMaxGroupDepth) +
                    " levels below the master group");
}

void AudioMixer::BindGroupVolumes(const nlohmann::json& groups) {
    if (!groups.is_array())
        return;
    for (const nlohmann::json& group : groups) {
        if (!group.is_object() || !group.contains("volume"))
            continue;
        const std::string name = TextField(group, "name");
        const Entry* found = FindGroup(name);
        // ReadGroups has already logged why this group was left out.
        if (found == nullptr)
            continue;
        for (const std::string& parameter : VolumeNames(group.at("volume"))) {
            // Checked once at binding, so a misspelled name is logged at load and is not stored
            // with the group. The group's other names are still bound.
            if (!parameters_.contains(parameter)) {
                LogEntryError("the volume of group '" + name + "'",
                              "'" + parameter + "' is not an exposed parameter");
                continue;
            }
            found->group->volumeParameters_.push_back(parameter);
        }
    }
}

void AudioMixer::ReadParameters(const nlohmann::json& parameters) {
    if (!parameters.is_object()) {
        LogEntryError("parameters", "not an object of names and default values");
        return;
    }
    for (const auto& [name, value] : parameters.items()) {
        if (!value.is_number()) {
            LogEntryError("parameter '" + name + "'", "its default value is not a number");
            continue;
        }
        const float defaultValue = value.get<float>();
        // The first value is the live one and the second the default that ClearFloat returns to;
        // both start equal.
        parameters_[name] = {defaultValue, defaultValue};
    }
}

// Expects `parent` to be null only for the master. The path joins the names from the master down,
// as in "Master/Music/Drums", and the depth counts the steps below it, here 2.
void AudioMixer::AddGroup(std::string name, const Entry* parent) {
    std::string path = parent != nullptr ? parent->group->path() + "/" + name : name;
    groups_.push_back(std::make_shared<AudioMixerGroup>(*this, name, std::move(path)));
    AudioMixerGroup& added = *groups_.back();
    added.parent_ = parent != nullptr ? parent->group : nullptr;
    // The name is moved only now, after the path and the group have used it. The entry points at
    // the group object, which groups_ holds by shared_ptr, so growth of that vector does not move
    // it.
    byName_.emplace(std::move(name), Entry{&added, parent != nullptr ? parent->depth + 1 : 0});
}

const AudioMixer::Entry* AudioMixer::FindGroup(const std::string& name) const {
    const auto found = byName_.find(name);
    return found != byName_.end() ? &found->second : nullptr;
}

void AudioMixer::LogEntryError(const std::string& entry, const std::string& reason) const {
    Debug::LogError("AudioMixer '" + name() + "': " + entry + " is left out: " + reason);
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<Ref<AudioMixerGroup>> found;
    for (const auto& group : groups_) {
        // Matches anywhere in the path, so "Music" finds "Master/Music" and also
        // "Master/Music/Drums", and an empty text finds every group. Results come in the order the
        // groups were added, parents before children.
        if (group->path().find(subPath) != std::string::npos)
            found.emplace_back(group.get());
    }
    return found;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // Written as a negated comparison so that NaN also ends up silent instead of spreading into
    // the gain.
    if (!(decibels > kSilenceDecibels))
        return 0.0f;
    // The amplitude scale: 0 dB gives a gain of 1, and 20 dB less gives a tenth of the gain. The
    // upper bound caps the gain however high a parameter is set.
    return std::pow(10.0f, std::min(decibels, kLoudestDecibels) / 20.0f);
}

float AudioMixer::GainOf(const AudioMixerGroup& group) const {
    float gain = 1.0f;
    // Walks from the group up to the master and multiplies the gains on the way: 0.5 on the group
    // and 0.5 on the master give 0.25. A group without volume parameters leaves the product as it
    // is, and one silent ancestor makes it 0.
    for (const AudioMixerGroup* at = &group; at != nullptr; at = at->parent()) {
        for (const std::string& parameter : at->volumeParameters()) {
            float decibels = 0.0f;
            if (GetFloat(parameter, decibels))
                gain *= DecibelsToGain(decibels);
        }
    }
    return gain;
}

// Stores the value without clamping it, so GetFloat returns just what was set; the bounds apply
// when DecibelsToGain converts it. An unknown name returns false and creates no parameter.
bool AudioMixer::SetFloat(std::string_view name, float value) {
    Parameter* parameter = FindParameter(name);
    if (parameter != nullptr)
        parameter->value = value;
    return parameter != nullptr;
}

// Leaves `value` untouched when the name is unknown, so the result has to be checked before using
// it.
bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const auto found = parameters_.find(name);
    if (found != parameters_.end())
        value = found->second.value;
    return found != parameters_.end();
}

bool AudioMixer::ClearFloat(std::string_view name) {
    Parameter* parameter = FindParameter(name);
    if (parameter != nullptr)
        parameter->value = parameter->defaultValue;
    return parameter != nullptr;
}

AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) {
    auto found = parameters_.find(name);
    return found != parameters_.end() ? &found->second : nullptr;
}

}  // namespace engine
