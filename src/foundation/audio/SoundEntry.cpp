/*
 * Chooses the clip for a play and copies the entry's settings to the source that will play it.
 */
#include "src/foundation/audio/SoundEntry.h"

#include "platform/core/math/Random.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

engine::Ref<engine::AudioClip> SoundEntry::PickClip() {
    const int count = static_cast<int>(clips.size());
    if (count == 0) {
        return {};
    }
    int index = engine::Random::Range(0, count);
    // A repeated draw moves on to the next slot and wraps at the end: with 3 clips and 2 as both
    // the last pick and the draw, (2 + 1) % 3 gives 0. The initial -1 matches no slot, so the
    // first draw stands.
    if (count > 1 && index == lastClipIndex) {
        index = (index + 1) % count;
    }
    lastClipIndex = index;
    return clips[static_cast<std::size_t>(index)];
}

void SoundEntry::ApplyTo(engine::AudioSource& source, const engine::Ref<engine::AudioClip>& clip) const {
    // Sources are reused, so each setting is written again for each play; looping in particular
    // may have been switched off by a stop that let the last pass finish.
    source.SetOutputAudioMixerGroup(mixerGroup);
    source.SetClip(clip);
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.SetSpatialBlend(spatialBlend);
    source.SetDopplerLevel(dopplerLevel);
    source.SetSpread(spread);
    source.SetMinDistance(minDistance);
    source.SetMaxDistance(maxDistance);
    source.SetRolloffMode(rolloffMode);
    source.SetPitch(1.0f);
}

void SoundEntry::Reflect(engine::TypeBuilder<SoundEntry>& type) {
    type.Field("name", &SoundEntry::name)
        .Field("playAtStart", &SoundEntry::playAtStart)
        .Field("mixerGroup", &SoundEntry::mixerGroup)
        .Field("loop", &SoundEntry::loop)
        .Field("letFinishOnStop", &SoundEntry::letFinishOnStop)
        .Field("volume", &SoundEntry::volume)
        .Field("spatialBlend", &SoundEntry::spatialBlend)
        .Field("dopplerLevel", &SoundEntry::dopplerLevel)
        .Field("spread", &SoundEntry::spread)
        .Field("minDistance", &SoundEntry::minDistance)
        .Field("maxDistance", &SoundEntry::maxDistance)
        .Field("rolloffMode", &SoundEntry::rolloffMode)
        .Field("clips", &SoundEntry::clips);
}
ENGINE_REFLECTION(SoundEntry);

}  // namespace brenloch
