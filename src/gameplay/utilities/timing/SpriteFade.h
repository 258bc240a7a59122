#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class SpriteRenderer;
}

namespace brenloch {

// Fades its sprite out after a delay, then switches its object off. Each enabling starts over from the
// sprite's alpha at awake. A duration of 0 or less ends the fade as soon as the delay is over.
class SpriteFade : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(SpriteFade);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    float delay = 2.0f;
    float duration = 2.0f;

private:
    void SetAlpha(float alpha);

    engine::Ref<engine::SpriteRenderer> sprite_;
    float startAlpha_ = 1.0f;
    float elapsed_ = 0.0f;
};

}  // namespace brenloch
