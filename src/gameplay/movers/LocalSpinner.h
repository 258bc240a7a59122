#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/movers/Rotator.h"

namespace brenloch {

// A rotator under the name some scenes give it: the same turn in the object's own space.
class LocalSpinner final : public Rotator {
public:
    ENGINE_REFLECTED(LocalSpinner);
};

}  // namespace brenloch
