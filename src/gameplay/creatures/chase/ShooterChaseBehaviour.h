#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"
#include "src/gameplay/creatures/chase/ChaseBehaviour.h"

namespace engine {
class Transform;
}

namespace brenloch {

class ExpiringSpinner;

// A chaser that shoots: it can only be chosen while nothing on the sight mask stands between its muzzle
// and the target, and it ends itself (after the state's guard) once the sight is blocked. Fire and
// PopFlash are for authored events.
class ShooterChaseBehaviour : public ChaseBehaviour {
public:
    ENGINE_REFLECTED(ShooterChaseBehaviour);

    static constexpr float kAimLift = 1.0f;
    static constexpr float kFlashSeconds = 0.3f;

    bool CanEnter() override;
    void Tick() override;

    // Aims the muzzle at the target's chest, shoots a projectile from it and hides the flash.
    void Fire();
    // Grows the flash back to full size.
    void PopFlash();

    engine::Ref<ExpiringSpinner> projectile;
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<engine::Transform> flash;
    engine::LayerMask sightMask = 0;

private:
    bool SightClear() const;
};

}  // namespace brenloch
