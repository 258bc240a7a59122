#pragma once

#include <string>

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

private:
    Ref<AudioMixer> mixer_;
    std::string path_;
};

}  // namespace engine
