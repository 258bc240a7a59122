#include "platform/audio/AudioClip.h"

#include <memory>
#include <sstream>

#include "platform/audio/WavFormat.h"
#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/object/World.h"

namespace engine {
namespace {

void LogLoadError(const std::filesystem::path& file, const std::string& reason) {
    Debug::LogError("AudioClip: cannot load '" + file.string() + "': " + reason);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::int64_t samples, int channels, int frequency)
    : Object(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency) {}

Ref<AudioClip> AudioClip::Create(std::string name, std::int64_t samples, int channels, int frequency) {
    if (channels < 1 || frequency < 1 || samples < 0) {
        Debug::LogError("AudioClip.Create: '" + name + "' needs at least one channel, a positive frequency " +
                        "and no negative sample count");
        return {};
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), samples, channels, frequency);
    Ref<AudioClip> created(clip.get());
    World::Current().Adopt(std::move(clip));
    return created;
}

Ref<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    std::string bytes;
    try {
        bytes = InputFile::Read(file, InputFileLimit::kContent);
    } catch (const AssetError& error) {
        Debug::LogError(std::string("AudioClip: ") + error.what());
        return {};
    }
    std::istringstream in(bytes);
    std::string reason;
    const auto format = WavFormat::Read(in, static_cast<std::int64_t>(bytes.size()), reason);
    if (!format) {
        LogLoadError(file, reason);
        return {};
    }
    return Create(file.stem().string(), format->samples, format->channels, format->frequency);
}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(samples_) / frequency_);
}

}  // namespace engine
