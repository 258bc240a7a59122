/*
 * Lowers a sprite's alpha in a straight line after a wait, then deactivates the object. Awake has
 * to read the starting alpha before OnEnable writes it back, and Update then runs the timer.
 */
#include "src/gameplay/utilities/timing/SpriteFade.h"

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void SpriteFade::Reflect(engine::TypeBuilder<SpriteFade>& type) {
    type.Field("delay", &SpriteFade::delay).Field("duration", &SpriteFade::duration);
}
ENGINE_REFLECTION(SpriteFade);

void SpriteFade::Awake() {
    sprite_ = gameObject().GetComponent<engine::SpriteRenderer>();
    if (sprite_ != nullptr)
        startAlpha_ = sprite_->color.a;
}

void SpriteFade::OnEnable() {
    elapsed_ = 0.0f;
    // The last fade left the sprite nearly transparent, so the alpha is put back here.
    SetAlpha(startAlpha_);
}

void SpriteFade::Update() {
    if (!HasRequiredReference(sprite_, *this, "sprite renderer"))
        return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ < delay)
        return;
    // With a delay of 2 and a duration of 2, 3 seconds elapsed give t = 0.5 and half the starting
    // alpha.
    const float t = duration > 0.0f ? (elapsed_ - delay) / duration : 1.0f;
    if (t >= 1.0f)
        gameObject().SetActive(false);
    else
        SetAlpha((1.0f - t) * startAlpha_);
}

void SpriteFade::SetAlpha(float alpha) {
    if (sprite_ != nullptr)
        sprite_->color.a = alpha;
}

}  // namespace brenloch
