#pragma once

#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Camera;
}

namespace brenloch {

// Switches its objects off while they are farther from the main camera than its far clip plane (taken
// at start-up) and on again when they come near. It looks at one object per frame, in order, then rests
// 5 s before the next round, so a long list costs little per frame.
class DistanceCuller : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(DistanceCuller);

    static constexpr float kRoundPause = 5.0f;

    void Start() override;

    std::vector<engine::Ref<engine::GameObject>> objects;

private:
    engine::Coroutine Cull();

    engine::Ref<engine::Camera> camera_;
    float cullDistance_ = 0.0f;
};

}  // namespace brenloch
