/*
 * Subscribes to a health's death event while enabled and answers it by scattering copies of the
 * debris around the centre.
 */
#include "src/gameplay/gadgets/DebrisBurst.h"

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/level/health/Health.h"

namespace brenloch {

void DebrisBurst::Reflect(engine::TypeBuilder<DebrisBurst>& type) {
    type.Field("centre", &DebrisBurst::centre)
        .Field("radius", &DebrisBurst::radius)
        .Field("health", &DebrisBurst::health)
        .Field("debris", &DebrisBurst::debris)
        .Required({"health", "debris", "centre"});
}
ENGINE_REFLECTION(DebrisBurst);

void DebrisBurst::OnEnable() {
    if (!HasRequiredReference(health, *this, "health"))
        return;
    // The subscribed health is kept apart from the public field, so OnDisable removes the handler
    // from the right object even if the field has changed since. It stays null when OnEnable
    // returns early, and then nothing is removed.
    watched_ = health;
    handler_ = watched_->Died.Add(*this, &DebrisBurst::Burst);
}

void DebrisBurst::OnDisable() {
    if (watched_ != nullptr)
        watched_->Died.Remove(handler_);
    watched_ = nullptr;
}

void DebrisBurst::Burst(Health&) {
    if (!HasRequiredReference(debris, *this, "debris") || !HasRequiredReference(centre, *this, "centre"))
        return;
    // The upper bound is exclusive, hence the + 1 that lets 6 come up.
    const int pieces = engine::Random::Range(kFewestPieces, kMostPieces + 1);
    for (int piece = 0; piece < pieces; ++piece)
        Instantiate(*debris, centre->position() + engine::Random::insideUnitSphere() * radius,
                    engine::Quaternion::identity());
}

}  // namespace brenloch
