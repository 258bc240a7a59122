/*
 * Opens SDL's default output and passes each buffer SDL asks for to a VoiceMixer. OpenDefault
 * leaves the device paused, so the caller can read the real rate, build a mixer for it and only
 * then call Start. From then on Fill runs on SDL's thread and reads just the atomic mixer pointer
 * from the device object.
 */
#include "platform/audio/output/AudioDevice.h"

#include <SDL.h>

#include <cstring>
#include <span>

#include "platform/audio/mixing/VoiceMixer.h"

namespace engine {
namespace {

constexpr int kWantedDeviceFrequency = 48000;
constexpr int kDeviceChannels = 2;
// About 10 ms at 48 kHz: short enough that a sound starts with its frame.
constexpr int kDeviceBufferFrames = 512;

}  // namespace

AudioDevice::AudioDevice(std::uint32_t id, int frequency) : id_(id), frequency_(frequency) {}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedDeviceFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kDeviceChannels;
    wanted.samples = kDeviceBufferFrames;
    wanted.callback = &AudioDevice::Fill;
    // The device is made before the callback's user data, which is set once the device is known.
    auto device = std::unique_ptr<AudioDevice>(new AudioDevice(0, 0));
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // Only the rate may differ from the one wanted; SDL converts the format and channel count, so
    // Fill can count on stereo floats.
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->id_ = id;
    device->frequency_ = obtained.freq;
    return device;
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Start(VoiceMixer& mixer) {
    // Stored before the device is unpaused, so the first callback after that finds the mixer. The
    // release pairs with the acquire in Fill, which thereby sees it fully built.
    mixer_.store(&mixer, std::memory_order_release);
    SDL_PauseAudioDevice(id_, 0);
}

void AudioDevice::Fill(void* device, std::uint8_t* stream, int bytes) {
    VoiceMixer* mixer = static_cast<AudioDevice*>(device)->mixer_.load(std::memory_order_acquire);
    if (mixer == nullptr) {
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    // 512 stereo frames arrive as 4096 bytes, which makes 1024 floats.
    mixer->Render(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace engine
