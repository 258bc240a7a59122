#pragma once

#include <array>
#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class AudioMixer;
class Slider;
}  // namespace engine

namespace brenloch {

// Four volume sliders over the mixer: each slider's 0..1 value is set on its mixer parameter in decibels
// and kept in the player preferences under the parameter's name.
class AudioSettingsScreen : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(AudioSettingsScreen);

    // A slider value at or below this is silence.
    static constexpr float kSilentValue = 0.0001f;

    void Start() override;

    // Only when the first parameter's value is stored; a loaded value that differs from the slider's
    // reaches the mixer and is stored again through the slider's listener.
    void LoadValues();
    void SetVolume1(float value);
    void SetVolume2(float value);
    void SetVolume3(float value);
    void SetVolume4(float value);

    // 20 log10 of the value clamped to kSilentValue..1: 1 is 0 dB, kSilentValue and below -80 dB.
    static float ToDecibels(float value);

    engine::Ref<engine::AudioMixer> mixer;
    std::array<engine::Ref<engine::Slider>, 4> sliders;

private:
    void SetVolume(std::size_t index, float value);
};

}  // namespace brenloch
