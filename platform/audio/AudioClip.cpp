#include "platform/audio/AudioClip.h"

#include <fstream>
#include <memory>
#include <system_error>

#include "platform/audio/WavFormat.h"
#include "platform/core/app/Debug.h"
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
    std::error_code failure;
    const auto size = std::filesystem::file_size(file, failure);
    std::ifstream in(file, std::ios::binary);
    if (failure || !in) {
        LogLoadError(file, "the file cannot be read");
        return {};
    }
    std::string reason;
    const auto format = WavFormat::Read(in, static_cast<std::int64_t>(size), reason);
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
