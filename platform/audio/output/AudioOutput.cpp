/*
 * Keeps the program's single sound output: a mixer with either a device that pulls from it on the
 * audio thread or a WAVE file filled from the main loop. The Render stage hook runs Feed, which
 * gathers the voices, publishes them with the streams and, for a file, renders that frame's share
 * at once. Opening either output closes the one before, and having a mixer is what counts as open.
 * Streams are kept apart from that cycle, so they carry over to the next output until they are
 * removed or the engine resets.
 */
#include "platform/audio/output/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioPlayback.h"
#include "platform/audio/mixing/VoiceMixer.h"
#include "platform/audio/output/AudioDevice.h"
#include "platform/audio/output/WavFileWriter.h"
#include "platform/core/app/Debug.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/StageHook.h"
#include "platform/core/loop/Time.h"

namespace engine {
namespace {

constexpr std::size_t kFileBlockFrames = 1024;

struct SoundOutputState {
    // The device goes before the mixer it reads from.
    std::unique_ptr<VoiceMixer> mixer;
    std::unique_ptr<AudioDevice> device;
    std::unique_ptr<WavFileWriter> file;
    // The file the disk refused part of, dropped: the run ends as a failed one.
    bool fileFailed = false;
    double owedFrames = 0.0;
    bool warnedOfTooManyVoices = false;
    std::vector<AudioVoice> voices;
    std::vector<AudioStreamFeed> streams;
    std::vector<float> block;
};

SoundOutputState& SoundOutput() {
    static SoundOutputState state;
    return state;
}

// Callers close the earlier output first, since replacing the mixer frees it and a running device
// would still render from it. The static makes the reset hook register once, however many outputs
// are opened.
void InstallMixer(std::unique_ptr<VoiceMixer> mixer) {
    static const bool resetHooked = (Engine::Get().AddResetHook([] {
        AudioOutput::Close();
        SoundOutput().streams.clear();
    }),
                                     true);
    (void)resetHooked;
    SoundOutputState& state = SoundOutput();
    state.mixer = std::move(mixer);
    state.owedFrames = 0.0;
    state.warnedOfTooManyVoices = false;
}

// The frames of this frame's time, written to the file in blocks.
void WriteFrameToFile(SoundOutputState& state) {
    // The fraction is carried over so that the file keeps pace with the clock. At 48000 Hz a frame
    // of 0.0167 s owes 801.6 sample frames: 801 are written and 0.6 waits, so the next such frame
    // writes 802.
    state.owedFrames += static_cast<double>(Time::unscaledDeltaTime()) * state.mixer->frequency();
    auto frames = static_cast<std::size_t>(std::floor(state.owedFrames));
    state.owedFrames -= static_cast<double>(frames);
    state.block.resize(2 * kFileBlockFrames);
    while (frames > 0) {
        const std::size_t count = std::min(frames, kFileBlockFrames);
        const std::span<float> block(state.block.data(), 2 * count);
        state.mixer->Render(block);
        if (std::string error; !state.file->Append(block, error)) {
            Debug::LogError("AudioOutput: " + error + "; the run's sound is not written");
            // With `file` empty Feed stops writing, and fileFailed carries the failure on to
            // Close.
            state.file.reset();
            state.fileFailed = true;
            return;
        }
        frames -= count;
    }
}

}  // namespace

bool AudioOutput::OpenDefaultDevice() {
    Close();
    std::string error;
    auto device = AudioDevice::OpenDefault(error);
    if (!device) {
        Debug::LogWarning("AudioOutput: no sound device (" + error + "); the game goes on without sound");
        return false;
    }
    // The mixer needs the rate the device really got and Start needs the mixer, which fixes this
    // order.
    InstallMixer(std::make_unique<VoiceMixer>(device->frequency()));
    SoundOutputState& state = SoundOutput();
    device->Start(*state.mixer);
    state.device = std::move(device);
    EnsureStageHook<&AudioOutput::Feed>(FrameStage::Render);
    return true;
}

bool AudioOutput::WriteToFile(const std::filesystem::path& file) {
    Close();
    std::string error;
    auto writer = WavFileWriter::Create(file, kFileFrequency, error);
    if (!writer) {
        Debug::LogError("AudioOutput: " + error);
        return false;
    }
    InstallMixer(std::make_unique<VoiceMixer>(kFileFrequency));
    SoundOutput().file = std::move(writer);
    SoundOutput().fileFailed = false;
    EnsureStageHook<&AudioOutput::Feed>(FrameStage::Render);
    return true;
}

bool AudioOutput::Close() {
    SoundOutputState& state = SoundOutput();
    // The device goes first because its destructor waits for a callback under way, which may be
    // inside the mixer freed below.
    state.device.reset();
    bool written = !state.fileFailed;
    // Cleared once it is reported, so a second Close returns true, as does closing with nothing
    // open.
    state.fileFailed = false;
    if (state.file) {
        std::string error;
        if (!state.file->Finish(error)) {
            Debug::LogError("AudioOutput: " + error);
            written = false;
        }
        state.file.reset();
    }
    state.mixer.reset();
    return written;
}

bool AudioOutput::isOpen() {
    return SoundOutput().mixer != nullptr;
}

int AudioOutput::frequency() {
    return isOpen() ? SoundOutput().mixer->frequency() : 0;
}

void AudioOutput::AddStream(std::shared_ptr<AudioSampleStream> stream, float gain) {
    auto& streams = SoundOutput().streams;
    // Streams are matched by identity, so adding one again changes just its gain. The change
    // reaches the mixer with the next Feed.
    const auto added = std::find_if(streams.begin(), streams.end(),
                                    [&](const AudioStreamFeed& feed) { return feed.stream == stream; });
    if (added != streams.end())
        added->gain = gain;
    else
        streams.push_back({std::move(stream), gain});
}

// Published snapshots hold references of their own, so a stream can live on after its removal
// until they are overwritten.
void AudioOutput::RemoveStream(const AudioSampleStream& stream) {
    std::erase_if(SoundOutput().streams,
                  [&](const AudioStreamFeed& feed) { return feed.stream.get() == &stream; });
}

void AudioOutput::Feed() {
    SoundOutputState& state = SoundOutput();
    // Close leaves the stage hook in place, so Feed can run with no output open.
    if (!state.mixer)
        return;
    state.voices.clear();
    AudioPlayback::CollectVoices(state.voices, state.mixer->frequency());
    // Publishing comes before WriteFrameToFile so that the file's Render takes up this frame's
    // voices. The warning is given once for each opened output.
    if (!state.mixer->Publish(state.voices, state.streams) && !state.warnedOfTooManyVoices) {
        Debug::LogWarning("AudioOutput: more than " + std::to_string(VoiceMixer::kMaximumVoices) +
                          " voices or " + std::to_string(VoiceMixer::kMaximumStreams) +
                          " streams at once; the rest are not heard");
        state.warnedOfTooManyVoices = true;
    }
    if (state.file)
        WriteFrameToFile(state);
}

}  // namespace engine
