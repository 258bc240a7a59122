/*
 * Keeps one slider and one named volume of the audio manager in step. Awake finds the slider on
 * the same object, Start shows the manager's volume and only then begins to listen, and each later
 * change goes back to the manager. The factor of two is divided out on the way in and multiplied
 * in on the way out.
 */
#include "src/ui/settings/AudioVolumeSlider.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/controls/Slider.h"
#include "src/foundation/audio/AudioManager.h"

namespace brenloch {
namespace {

// The audio manager's value for a slider value.
constexpr float kStoredPerSliderUnit = 2.0f;

}  // namespace

void AudioVolumeSlider::Reflect(engine::TypeBuilder<AudioVolumeSlider>& type) {
    type.Field("parameterName", &AudioVolumeSlider::parameterName)
        .Method("OnValueChanged", &AudioVolumeSlider::OnValueChanged)
        .Method("Show", &AudioVolumeSlider::Show)
        .Method("Hide", &AudioVolumeSlider::Hide);
}
ENGINE_REFLECTION(AudioVolumeSlider);

void AudioVolumeSlider::Awake() {
    slider_ = GetComponent<engine::Slider>();
}

void AudioVolumeSlider::Start() {
    // Without a manager or a slider nothing is connected, and moving the slider then has no
    // effect.
    engine::Ref<AudioManager> audio = AudioManager::Instance();
    if (audio == nullptr || slider_ == nullptr)
        return;
    // Set without notifying, so showing the volume does not write it back. A stored 1.0 puts the
    // slider at 0.5, and moving it to 0.75 stores 1.5.
    slider_->SetValueWithoutNotify(audio->GetVolume(parameterName) / kStoredPerSliderUnit);
    listeners_.AddListener(slider_, &engine::Slider::onValueChanged,
                           ListenerSet::Calling(*this, &AudioVolumeSlider::OnValueChanged));
}

void AudioVolumeSlider::OnDestroy() {
    listeners_.RemoveAll();
}

void AudioVolumeSlider::OnValueChanged(float value) {
    // The manager is looked up at each change instead of being kept, and a change without one is
    // dropped.
    if (engine::Ref<AudioManager> audio = AudioManager::Instance())
        audio->SetVolume(parameterName, value * kStoredPerSliderUnit);
}

void AudioVolumeSlider::Show() {
    gameObject().SetActive(true);
}

void AudioVolumeSlider::Hide() {
    gameObject().SetActive(false);
}

}  // namespace brenloch
