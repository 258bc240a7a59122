#pragma once

#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/camera/LensSettings.h"

namespace engine {

// A virtual camera of the camera package: the lens and pose a framing camera would take over. Headless
// nothing frames or draws; the component holds what game code writes into it.
class VirtualCamera final : public Behaviour {
public:
    ENGINE_REFLECTED(VirtualCamera);

    // Whether the next framing may damp from the previous one; clearing it makes the next framing a cut.
    bool previousStateValid() const { return previousStateValid_; }
    void SetPreviousStateValid(bool valid) { previousStateValid_ = valid; }

    LensSettings lens;

private:
    bool previousStateValid_ = true;
};

}  // namespace engine
