#pragma once

#include <string>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

class PressReleaseSource;

// A UI item that springs back to its place when released and pops in with a scale tween. As a carried
// item it names its resource (the name text), gives refillAmount for its cost, is ready while pressed,
// and is used when released; whoever consumes it in the released handler sets the hold flag, which
// keeps it from springing back. Appear brings it home again and clears the flag.
class BounceTween : public engine::MonoBehaviour {
public:
    static constexpr float kReturnSeconds = 0.2f;
    static constexpr float kAppearSeconds = 0.2f;

    ENGINE_REFLECTED(BounceTween);

    void Start() override;
    void OnDestroy() override;

    void OnPressed();
    void OnReleased();
    void Appear();

    bool pressed() const { return pressed_; }
    void SetPressed(bool pressed) { pressed_ = pressed; }
    const engine::Vector3& startLocalPosition() const { return startLocalPosition_; }

    engine::ListenerEvent<> releasedEvent;
    std::string nameText = "Bounce item";
    float refillAmount = 0.0f;
    int cost = 0;
    bool hold = false;

private:
    engine::Ref<PressReleaseSource> source_;
    engine::ListenerEvent<>::HandlerId pressHandler_ = 0;
    engine::ListenerEvent<>::HandlerId releaseHandler_ = 0;
    engine::Vector3 startLocalPosition_;
    bool pressed_ = false;
};

}  // namespace brenloch
