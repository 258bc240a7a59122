#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/level/health/Health.h"

namespace brenloch {

class PlayerBody;

// The player's health: it mirrors the current value into the HUD's health bar and throws the player
// backward, against the way the player's object faces, whenever damage arrives (also damage the health
// itself ignores, such as while invulnerable). Without a window manager or health bar the bar is skipped.
class PlayerHealth : public Health {
public:
    static constexpr float kKnockBackSpeed = 15.0f;

    ENGINE_REFLECTED(PlayerHealth);

    void TakeDamage(int amount, engine::Ref<engine::Transform> source) override;
    void Heal(int amount) override;

    engine::Ref<PlayerBody> player;

private:
    void ShowOnHealthBar() const;
};

}  // namespace brenloch
