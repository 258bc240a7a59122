/*
 * Builds a group tied to its mixer and asks that mixer for the gain, or gives 1 without one.
 */
#include "platform/audio/AudioMixerGroup.h"

#include "platform/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, std::string path)
    : Object(std::move(name)), mixer_(&mixer), path_(std::move(path)) {}

float AudioMixerGroup::gain() const {
    return mixer_ != nullptr ? mixer_->GainOf(*this) : 1.0f;
}

}  // namespace engine
