#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class Slider;
}

namespace brenloch {

// A slider bound to one volume of the audio manager. The manager stores and sets twice the slider's
// value, so the slider starts at half the stored value: a restart shows what was set.
class AudioVolumeSlider : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(AudioVolumeSlider);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnValueChanged(float value);
    void Show();
    void Hide();

    std::string parameterName;

private:
    engine::Ref<engine::Slider> slider_;
    ListenerSet listeners_;
};

}  // namespace brenloch
