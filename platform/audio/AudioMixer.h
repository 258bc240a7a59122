#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/object/Object.h"

namespace engine {

// A mixer asset: a tree of groups under one master group, and exposed parameters that scripts set by
// name. Read from a JSON file of the content folder:
//
//   { "groups": [ { "name": "Master" },
//                 { "name": "Music", "parent": "Master", "volume": "MusicVolume" },
//                 { "name": "Effects", "parent": "Master", "volume": "EffectsVolume" } ],
//     "parameters": { "MusicVolume": 0.0, "EffectsVolume": -10.0 } }
//
// The first group has no parent and is the master group; every other group names a parent listed
// before it. A group may name the exposed parameter that is its volume, in decibels, or a list of them
// applied together ("volume": ["MusicVolume", "MusicCutsceneVolume"]): 0 dB leaves the sound as it is,
// -80 dB and below is silence (kSilenceDecibels), +20 dB the loudest (kLoudestDecibels). Parameters map names
// to their default values. An entry that cannot be used (a group without a name, with a duplicate name or an
// unknown parent; a parameter that is not a number) is left out with an error naming the file and the entry.
// A group more than kMaxGroupDepth groups below the master group is left out with the groups under it, and
// one error names the first of them. Without groups the mixer gets a master group named "Master".
class AudioMixer final : public Object {
public:
    // Use Load or Parse: mixers live in the world until destroyed.
    explicit AudioMixer(std::string name);

    // Named after the file without its extension; a file that cannot be read (not a regular file of at
    // most InputFileLimit::kData bytes) or is not a JSON object gives an empty Ref and an error naming it.
    static Ref<AudioMixer> Load(const std::filesystem::path& file);
    // The same from JSON text; `name` names the mixer and its errors.
    static Ref<AudioMixer> Parse(std::string_view json, std::string name);

    // The groups whose path contains `subPath`, in the order they were declared.
    std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // At or below this a volume is silence.
    static constexpr float kSilenceDecibels = -80.0f;
    // The loudest a volume makes a sound; above it a volume counts as this.
    static constexpr float kLoudestDecibels = 20.0f;
    // The linear gain of a volume in decibels: 1 at 0 dB, 0 at kSilenceDecibels and below, at most that of
    // kLoudestDecibels.
    static float DecibelsToGain(float decibels);

    // How many levels below the master group a group may stand.
    static constexpr int kMaxGroupDepth = 64;

    // The linear gain of `group` and its parents' volumes together (1 for groups without a volume).
    float GainOf(const AudioMixerGroup& group) const;

    // False (and nothing changes) when no parameter of that name is exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the parameter's default value.
    bool ClearFloat(std::string_view name);

private:
    struct Parameter {
        float defaultValue;
        float value;
    };

    // Parse, with `source` (the file, or the name) in the messages about the text as a whole.
    static Ref<AudioMixer> FromText(std::string_view json, std::string name, const std::string& source);

    // A group and how many groups stand between it and the master group.
    struct Entry {
        AudioMixerGroup* group;
        int depth;
    };
    // The groups left out for standing too deep, so that the groups under them are left out too, and
    // the first of them, which the one error names.
    struct TooDeep {
        std::unordered_set<std::string> names;
        std::string first;
    };

    void ReadGroups(const nlohmann::json& groups);
    void ReadGroup(const nlohmann::json& group, std::size_t index, TooDeep& tooDeep);
    void LogTooDeep(const TooDeep& tooDeep) const;
    void ReadParameters(const nlohmann::json& parameters);
    // After the parameters: each group's "volume" must name one of them.
    void BindGroupVolumes(const nlohmann::json& groups);
    void AddGroup(std::string name, const Entry* parent);
    const Entry* FindGroup(const std::string& name) const;
    Parameter* FindParameter(std::string_view name);
    void LogEntryError(const std::string& entry, const std::string& reason) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::unordered_map<std::string, Entry> byName_;
    std::map<std::string, Parameter, std::less<>> parameters_;
};

}  // namespace engine
