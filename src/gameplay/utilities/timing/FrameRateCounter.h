#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Text;
}

namespace brenloch {

// Shows the frames per second, counted in real time over each interval, in whole numbers.
class FrameRateCounter : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(FrameRateCounter);

    void Start() override;
    void Update() override;

    int rate() const { return rate_; }

    engine::Ref<engine::Text> text;
    float interval = 0.5f;

private:
    double nextReport_ = 0.0;
    int frames_ = 0;
    int rate_ = 0;
};

}  // namespace brenloch
