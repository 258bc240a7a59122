#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// The ears in the scene: 3D sounds are panned and attenuated by where they are relative to its game
// object. The first listener enabled of those running hears; without one, sounds are heard from the
// world origin facing along +z.
class AudioListener final : public Behaviour {
public:
    ENGINE_REFLECTED(AudioListener);

    // Where the listener stands and which way is its right ear.
    struct Pose {
        Vector3 position = Vector3::zero();
        Vector3 right = Vector3::right();
    };
    // The pose of the listener that hears.
    static Pose Current();

private:
    void EngineEnabled() override;
    void EngineDisabled() override;
};

}  // namespace engine
