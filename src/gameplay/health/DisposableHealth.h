#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/level/health/Health.h"

namespace brenloch {

// A health whose object is removed when it dies.
class DisposableHealth : public Health {
public:
    ENGINE_REFLECTED(DisposableHealth);

    void Die() override;
};

}  // namespace brenloch
