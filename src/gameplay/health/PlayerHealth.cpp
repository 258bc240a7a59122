/*
 * Lets the base class change the health first and then copies the result to the health bar, so
 * current() already includes the damage or heal when it is read.
 */
#include "src/gameplay/health/PlayerHealth.h"

#include <utility>

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/foundation/windows/HealthBar.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

void PlayerHealth::TakeDamage(int amount, engine::Ref<engine::Transform> source) {
    Health::TakeDamage(amount, std::move(source));
    ShowOnHealthBar();
    // Replaces the whole velocity, including any fall or run speed; facing +z gives (0, 0, -15).
    // The direction comes from the facing, not from the source. Both player and its rigid body
    // must be set.
    player->rigidbody->SetLinearVelocity(-transform().forward() * kKnockBackSpeed);
}

void PlayerHealth::Heal(int amount) {
    Health::Heal(amount);
    ShowOnHealthBar();
}

void PlayerHealth::ShowOnHealthBar() const {
    // Looked up on each change, so no reference to the window manager is held between calls.
    const auto windows = WindowManager::Instance();
    if (windows != nullptr && windows->healthBar != nullptr)
        windows->healthBar->SetValue(current());
}

void PlayerHealth::Reflect(engine::TypeBuilder<PlayerHealth>& type) {
    type.Inherits<Health>().Field("player", &PlayerHealth::player);
}
ENGINE_REFLECTION(PlayerHealth);

}  // namespace brenloch
