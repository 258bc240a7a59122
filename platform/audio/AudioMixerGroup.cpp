#include "platform/audio/AudioMixerGroup.h"

#include "platform/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, std::string path)
    : Object(std::move(name)), mixer_(&mixer), path_(std::move(path)) {}

}  // namespace engine
