/*
 * Makes audio clips, either silent ones from given figures or ones decoded from a file, and hands
 * them to the current world. Load reads the file, decodes it under a limit taken from the shared
 * sample budget, then claims that budget for the result before a clip exists. A failure at one of
 * these steps logs an error and returns an empty Ref, so callers have to check for it.
 */
#include "platform/audio/AudioClip.h"

#include <optional>
#include <string_view>

#include "platform/audio/decoding/DecodedAudioBudget.h"
#include "platform/audio/decoding/OggDecoder.h"
#include "platform/audio/decoding/WavDecoder.h"
#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/object/World.h"

namespace engine {
namespace {

void LogLoadError(const std::filesystem::path& file, const std::string& reason) {
    Debug::LogError("AudioClip: cannot load '" + file.string() + "': " + reason);
}

// The decoder is chosen by the file's first bytes, not by its name.
std::optional<DecodedAudio> DecodeByContent(std::string_view bytes, const DecodedAudio::Limit& limit,
                                            std::string& error) {
    // "OggS" is the capture pattern that starts an Ogg page. Anything else goes to the WAVE
    // decoder, whose error then becomes the reported reason.
    if (bytes.starts_with("OggS"))
        return OggDecoder::Decode(bytes, limit, error);
    return WavDecoder::Decode(bytes, limit, error);
}

std::string BudgetReason() {
    return "the clips in memory would hold more than the " + std::to_string(DecodedAudioBudget::limit()) +
           " decoded samples all sound may take together (" +
           std::to_string(DecodedAudioBudget::remaining()) + " are left)";
}

// The bound of one clip, or the room left in the budget of all of them when that is less.
DecodedAudio::Limit LimitNow() {
    const std::int64_t left = DecodedAudioBudget::remaining();
    // With at least one clip's maximum left, the default limit applies. Below that the limit
    // carries its own reason, so the error blames the shared budget and not the size of the file.
    if (left >= DecodedAudio::kMaximumSamples)
        return {};
    return {left, BudgetReason()};
}

Ref<AudioClip> AdoptClip(std::shared_ptr<AudioClip> clip) {
    // The Ref is taken first, because the move on the next line leaves `clip` null.
    Ref<AudioClip> created(clip.get());
    World::Current().Adopt(std::move(clip));
    return created;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::int64_t samples, int channels, int frequency, Samples data)
    : Object(std::move(name)),
      samples_(samples),
      channels_(channels),
      frequency_(frequency),
      data_(std::move(data)) {}

Ref<AudioClip> AudioClip::Create(std::string name, std::int64_t samples, int channels, int frequency) {
    // Refusing a frequency of 0 keeps length() from dividing by zero. Zero samples are accepted
    // and give a clip of length 0.
    if (channels < 1 || frequency < 1 || samples < 0) {
        Debug::LogError("AudioClip.Create: '" + name + "' needs at least one channel, a positive frequency " +
                        "and no negative sample count");
        return {};
    }
    return AdoptClip(std::make_shared<AudioClip>(std::move(name), samples, channels, frequency));
}

Ref<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    std::string bytes;
    try {
        bytes = InputFile::Read(file, InputFileLimit::kContent);
    } catch (const AssetError& error) {
        Debug::LogError(std::string("AudioClip: ") + error.what());
        return {};
    }
    std::string reason;
    std::optional<DecodedAudio> audio = DecodeByContent(bytes, LimitNow(), reason);
    if (!audio) {
        LogLoadError(file, reason);
        return {};
    }
    // Read while the decoded result is still whole; its samples are moved out next.
    const std::int64_t frames = audio->frames();
    // Another clip may have taken the room while this one decoded.
    Samples data = DecodedAudioBudget::Hold(std::move(audio->samples));
    if (data == nullptr) {
        // The reason is built afresh, since the room left may have changed since LimitNow ran.
        LogLoadError(file, BudgetReason());
        return {};
    }
    return AdoptClip(std::make_shared<AudioClip>(file.stem().string(), frames, audio->channels,
                                                 audio->frequency, std::move(data)));
}

float AudioClip::length() const {
    // Divided in double, as a float counts whole frames exactly only up to 16,777,216, about 380
    // seconds at 44100 Hz. 66150 frames at 44100 Hz give 1.5.
    return static_cast<float>(static_cast<double>(samples_) / frequency_);
}

}  // namespace engine
