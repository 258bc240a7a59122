#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace brenloch {

// Plays one of its clips, chosen at random, on its own audio source when the player enters its trigger
// or when asked, then stays quiet for 10 s of real time.
class RandomSoundOnEnter : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(RandomSoundOnEnter);

    static constexpr float kQuietSeconds = 10.0f;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Play();

    std::vector<engine::Ref<engine::AudioClip>> clips;

private:
    engine::Ref<engine::AudioSource> source_;
    bool played_ = false;
};

}  // namespace brenloch
