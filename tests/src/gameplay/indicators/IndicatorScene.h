#pragma once

#include <string>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "src/gameplay/indicators/IndicatorTarget.h"
#include "src/gameplay/indicators/OffscreenIndicatorManager.h"
#include "tests/support/EngineWorld.h"

namespace brenloch::test {

// A main camera at the origin looking along +z on a 1920 x 1080 screen, a pool of one edge arrow that
// cannot grow, a pool of on-screen markers that can, and the indicator manager, listed last or first.
class IndicatorScene {
public:
    enum class ManagerPlace { Last, First };

    explicit IndicatorScene(ManagerPlace place = ManagerPlace::Last);

    // A target at `position` with the given extra fields of IndicatorTarget (a JSON object's members).
    engine::Ref<IndicatorTarget> Target(const std::string& name, const engine::Vector3& position,
                                        const std::string& fields = "");
    engine::Ref<OffscreenIndicatorManager> manager() const { return manager_; }
    EngineWorld& world() { return world_; }

private:
    EngineWorld world_;
    engine::Ref<OffscreenIndicatorManager> manager_;
};

}  // namespace brenloch::test
