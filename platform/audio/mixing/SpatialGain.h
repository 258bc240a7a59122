#pragma once

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioRolloffMode.h"
#include "platform/audio/mixing/StereoGain.h"

namespace engine {

class AudioSource;

// How loud a source is in each ear: its audible volume (0 when muted), and as far as its spatial blend
// makes it 3D, attenuated by its distance to the listener and panned towards the side it is on.
class SpatialGain {
public:
    // The attenuation at `distance`: 1 within minDistance; beyond it, minDistance / distance for the
    // logarithmic rolloff, falling in a straight line to 0 at maxDistance for the linear one. Past
    // maxDistance a sound attenuates no further. A custom rolloff has no curve of its own here and
    // follows the logarithmic one.
    static float Rolloff(AudioRolloffMode mode, float minDistance, float maxDistance, float distance);

    static StereoGain Of(const AudioSource& source, const AudioListener::Pose& listener);
};

}  // namespace engine
