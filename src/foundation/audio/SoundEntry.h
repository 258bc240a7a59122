#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioRolloffMode.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// One row of the audio manager's sound table: the clips a sound picks from and how its source plays them.
struct SoundEntry {
    ENGINE_REFLECTED(SoundEntry);

    std::string name;
    bool playAtStart = false;
    engine::Ref<engine::AudioMixerGroup> mixerGroup;
    bool loop = false;
    // A looping play is not cut by Stop; only its looping is switched off.
    bool letFinishOnStop = false;
    float volume = 0.0f;
    float spatialBlend = 0.0f;
    float dopplerLevel = 1.0f;
    float spread = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    engine::AudioRolloffMode rolloffMode = engine::AudioRolloffMode::Logarithmic;
    std::vector<engine::Ref<engine::AudioClip>> clips;
    int lastClipIndex = -1;

    // A random clip, never the previous pick twice in a row when there is a choice; none without clips.
    // The picked slot may itself be empty.
    engine::Ref<engine::AudioClip> PickClip();
    // Sets up the source for one play of `clip` at pitch 1.
    void ApplyTo(engine::AudioSource& source, const engine::Ref<engine::AudioClip>& clip) const;
};

}  // namespace brenloch
