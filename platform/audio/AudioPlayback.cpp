/*
 * Holds the one list of sources to keep moving: Track puts a source in, CollectVoices reads the
 * list for a mix, and AdvanceAll moves the clocks on before it drops the sources with nothing left
 * to play.
 */
#include "platform/audio/AudioPlayback.h"

#include <algorithm>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/mixing/AudioVoice.h"
#include "platform/core/loop/StageHook.h"
#include "platform/core/loop/Time.h"

namespace engine {
namespace {

std::vector<Ref<AudioSource>>& Tracked() {
    static std::vector<Ref<AudioSource>> sources;
    return sources;
}

}  // namespace

void AudioPlayback::Track(AudioSource& source) {
    EnsureStageHook<&AudioPlayback::AdvanceAll>(FrameStage::LateUpdate);
    auto& sources = Tracked();
    // A source listed twice would advance twice a frame and be mixed twice.
    if (std::find(sources.begin(), sources.end(), &source) == sources.end())
        sources.emplace_back(&source);
}

void AudioPlayback::CollectVoices(std::vector<AudioVoice>& voices, int frequency) {
    const AudioListener::Pose listener = AudioListener::Current();
    for (const Ref<AudioSource>& source : Tracked()) {
        if (source != nullptr)
            source->AppendVoices(voices, listener, frequency);
    }
}

void AudioPlayback::AdvanceAll() {
    auto& sources = Tracked();
    const double seconds = Time::unscaledDeltaTime();
    for (const Ref<AudioSource>& source : sources) {
        if (source != nullptr)
            source->Advance(seconds);
    }
    // A paused source still has voices and so stays listed, which lets UnPause resume it without
    // another Track.
    std::erase_if(sources,
                  [](const Ref<AudioSource>& source) { return source == nullptr || !source->hasVoices(); });
}

}  // namespace engine
