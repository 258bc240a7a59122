/*
 * Connects the volume sliders to mixer parameters and to the player preferences. Slider changes
 * and the numbered setters meet in SetVolume, which sets the mixer in decibels and stores the
 * plain slider value under the same name. Loading takes the way back: it moves the sliders and
 * lets their listeners do the rest, so the listeners must be in place first.
 */
#include "src/ui/settings/AudioSettingsScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/controls/Slider.h"
#include "src/foundation/audio/MixerParameters.h"
#include "src/foundation/save/store/StoredNumber.h"

namespace brenloch {

void AudioSettingsScreen::Reflect(engine::TypeBuilder<AudioSettingsScreen>& type) {
    type.Field("mixer", &AudioSettingsScreen::mixer)
        .Field("sliders", &AudioSettingsScreen::sliders)
        .Method("LoadValues", &AudioSettingsScreen::LoadValues)
        .Method("SetVolume1", &AudioSettingsScreen::SetVolume1)
        .Method("SetVolume2", &AudioSettingsScreen::SetVolume2)
        .Method("SetVolume3", &AudioSettingsScreen::SetVolume3)
        .Method("SetVolume4", &AudioSettingsScreen::SetVolume4);
}
ENGINE_REFLECTION(AudioSettingsScreen);

void AudioSettingsScreen::Start() {
    const engine::Ref<AudioSettingsScreen> self(this);
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        if (sliders[i] == nullptr)
            continue;
        // The index is captured by value, so each listener keeps its own slot after the loop has
        // moved on. An unassigned slider is skipped without shifting the others.
        sliders[i]->onValueChanged().AddListener(*this, [self, i](float value) {
            if (self != nullptr)
                self->SetVolume(i, value);
        });
    }
    // Runs after the listeners are added, because a loaded value reaches the mixer only through
    // them.
    LoadValues();
}

void AudioSettingsScreen::LoadValues() {
    // The first key stands for the whole set: without it the sliders keep the values they have.
    if (!engine::PlayerPrefs::HasKey(std::string(MixerParameters::kSettingsVolumes[0])))
        return;
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        if (sliders[i] == nullptr)
            continue;
        // The limits are sorted with min and max, so the range stays valid for a slider whose
        // minimum is above its maximum. The slider's present value is passed along as the
        // fallback.
        engine::Slider& slider = *sliders[i];
        const std::string key(MixerParameters::kSettingsVolumes[i]);
        slider.SetValue(StoredNumber(key, engine::PlayerPrefs::GetFloat(key, 0.0f),
                                     std::min(slider.minValue(), slider.maxValue()),
                                     std::max(slider.minValue(), slider.maxValue()), slider.value()));
    }
}

// The setters count from 1 and the indexes from 0, so SetVolume1 drives slot 0 and SetVolume4 slot
// 3.
void AudioSettingsScreen::SetVolume1(float value) {
    SetVolume(0, value);
}

void AudioSettingsScreen::SetVolume2(float value) {
    SetVolume(1, value);
}

void AudioSettingsScreen::SetVolume3(float value) {
    SetVolume(2, value);
}

void AudioSettingsScreen::SetVolume4(float value) {
    SetVolume(3, value);
}

// The index must lie within kSettingsVolumes. The value is stored even without a mixer, and
// unconverted, so that LoadValues can hand it straight back to the slider.
void AudioSettingsScreen::SetVolume(std::size_t index, float value) {
    const std::string parameter(MixerParameters::kSettingsVolumes[index]);
    if (mixer != nullptr)
        mixer->SetFloat(parameter, ToDecibels(value));
    engine::PlayerPrefs::SetFloat(parameter, value);
}

float AudioSettingsScreen::ToDecibels(float value) {
    // The lower clamp keeps log10 away from 0, where it is minus infinity. A value of 0.5 gives 20
    // * -0.301, about -6 dB.
    return 20.0f * std::log10(engine::Mathf::Clamp(value, kSilentValue, 1.0f));
}

}  // namespace brenloch
