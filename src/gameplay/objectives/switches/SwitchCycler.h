#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Transform;
}

namespace brenloch {

class PressureSwitch;

// Each press of its switch lowers the current platform out of the way and raises the next one (after
// the last, the first again), both over kMoveSeconds.
class SwitchCycler : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(SwitchCycler);

    static constexpr float kLoweredHeight = -15.0f;
    static constexpr float kRaisedHeight = 0.0f;
    static constexpr float kMoveSeconds = 3.0f;

    void Start() override;

    int currentIndex() const { return static_cast<int>(current_); }

    engine::Ref<PressureSwitch> pressureSwitch;
    std::vector<engine::Ref<engine::Transform>> platforms;

private:
    void OnPressed();
    void MovePlatform(float height) const;

    std::size_t current_ = 0;
};

}  // namespace brenloch
