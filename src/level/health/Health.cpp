#include "src/level/health/Health.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void Health::Start() {
    current_ = maximum;
}

void Health::TakeDamage(int amount, engine::Ref<engine::Transform>) {
    if (invulnerable_ || dead_ || amount < 1)
        return;
    // In 64 bits, so that no hit on a negative current can wrap around.
    current_ = static_cast<int>(std::max<std::int64_t>(std::int64_t{current_} - amount, 0));
    Damaged.Invoke(static_cast<float>(amount));
    if (current_ == 0)
        Die();
}

void Health::Heal(int amount) {
    if (amount <= 0)
        return;
    // In 64 bits, so that no heal can wrap around past the maximum.
    current_ = static_cast<int>(std::min<std::int64_t>(std::int64_t{current_} + amount, maximum));
    dead_ = false;
    Healed.Invoke(static_cast<float>(amount));
}

void Health::Die() {
    if (dead_)
        return;
    dead_ = true;
    Died.Invoke(*this);
}

void Health::Reflect(engine::TypeBuilder<Health>& type) {
    type.Field("maximum", &Health::maximum).Method("Heal", &Health::Heal).Method("Die", &Health::Die);
}
ENGINE_REFLECTION(Health);

}  // namespace brenloch
