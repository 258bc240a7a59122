#pragma once

#include <string>
#include <vector>

#include "platform/core/object/Object.h"

namespace engine {

class AudioMixer;

// One group of a mixer, the output a source is routed to. Its path runs from the mixer's master group
// ("Master/Music/Ambience"). A group lives as long as its mixer.
class AudioMixerGroup final : public Object {
public:
    // Made by AudioMixer when it reads its groups.
    AudioMixerGroup(AudioMixer& mixer, std::string name, std::string path);

    Ref<AudioMixer> audioMixer() const { return mixer_; }
    const std::string& path() const { return path_; }
    const AudioMixerGroup* parent() const { return parent_; }
    // The exposed parameters that are this group's volumes in decibels, applied together (a group may
    // carry several volume stages, each set by its own code); empty when it has none.
    const std::vector<std::string>& volumeParameters() const { return volumeParameters_; }
    // This group's gain with its parents' (AudioMixer::GainOf).
    float gain() const;

private:
    friend class AudioMixer;

    Ref<AudioMixer> mixer_;
    std::string path_;
    const AudioMixerGroup* parent_ = nullptr;
    std::vector<std::string> volumeParameters_;
};

}  // namespace engine
