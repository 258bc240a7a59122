#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class VoiceMixer;

// The system's default sound output through SDL's audio, fed by a mixer on SDL's audio thread.
class AudioDevice {
public:
    // Opens the default device for stereo float output, paused; nothing, with SDL's reason in `error`,
    // when there is none.
    static std::unique_ptr<AudioDevice> OpenDefault(std::string& error);
    // Stops the callback (waiting for one under way) and closes the device.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The rate the device runs at.
    int frequency() const { return frequency_; }
    // From now on the device plays what `mixer` renders; the mixer must outlive the device.
    void Start(VoiceMixer& mixer);

private:
    AudioDevice(std::uint32_t id, int frequency);
    static void Fill(void* device, std::uint8_t* stream, int bytes);

    std::uint32_t id_;
    int frequency_;
    std::atomic<VoiceMixer*> mixer_{nullptr};
};

}  // namespace engine
