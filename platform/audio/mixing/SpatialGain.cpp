/*
 * Works out a source's gain per ear from its volume, distance and direction, with the spatial
 * blend deciding how far the last two count.
 */
#include "platform/audio/mixing/SpatialGain.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/object/Transform.h"

namespace engine {

float SpatialGain::Rolloff(AudioRolloffMode mode, float minDistance, float maxDistance, float distance) {
    if (distance <= minDistance)
        return 1.0f;
    const float heard = std::min(distance, maxDistance);
    // For distances 1 to 5 and a sound at 3, linear gives 1 - 2/4 = 0.5 and the other modes 1/3.
    if (mode == AudioRolloffMode::Linear)
        return maxDistance > minDistance ? 1.0f - (heard - minDistance) / (maxDistance - minDistance) : 0.0f;
    return minDistance / heard;
}

StereoGain SpatialGain::Of(const AudioSource& source, const AudioListener::Pose& listener) {
    const float volume = source.mute() ? 0.0f : source.audibleVolume();
    const float blend = source.spatialBlend();
    if (blend <= 0.0f)
        return {volume, volume};
    const Vector3 offset = source.transform().position() - listener.position;
    const float distance = offset.magnitude();
    const float attenuation =
        Rolloff(source.rolloffMode(), source.minDistance(), source.maxDistance(), distance);
    // At zero distance there is no direction to divide out, so the sound stays centred.
    const float pan = distance > 0.0f ? blend * Vector3::Dot(offset / distance, listener.right) : 0.0f;
    const float gain = volume * (1.0f - blend + blend * attenuation);
    // Panning lowers the far ear and never raises the near one: a pan of 0.5 leaves the left at
    // half gain and the right at full.
    return {gain * std::min(1.0f, 1.0f - pan), gain * std::min(1.0f, 1.0f + pan)};
}

}  // namespace engine
