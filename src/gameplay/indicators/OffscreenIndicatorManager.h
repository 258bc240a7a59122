#pragma once

#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Camera;
}

namespace brenloch {

class IndicatorTarget;
class IndicatorWidget;

// Draws every registered target each frame: an on-screen marker at its guide point's screen position,
// or an edge arrow clamped to a rectangle inside the screen edge and turned toward it. Widgets come from
// the two IndicatorWidgetPool kinds; the screen rectangle is measured once at start-up.
class OffscreenIndicatorManager : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(OffscreenIndicatorManager);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    const std::vector<engine::Ref<IndicatorTarget>>& targets() const { return targets_; }

    float edgeFactor = 0.9f;

private:
    void OnTargetChanged(engine::Ref<IndicatorTarget> target, bool registered);
    void Draw(IndicatorTarget& target);
    // The target's widget of that kind: its own when it holds one, else one from the kind's pool (the
    // other kind's is hidden); null when the pool has none free.
    engine::Ref<IndicatorWidget> WidgetOfKind(IndicatorTarget& target, bool offScreenKind);

    engine::Ref<engine::Camera> camera_;
    engine::Vector3 screenCentre_;
    engine::Vector3 edgeHalfExtents_;
    std::vector<engine::Ref<IndicatorTarget>> targets_;
    engine::MulticastEvent<engine::Ref<IndicatorTarget>, bool>::HandlerId subscription_{};
};

}  // namespace brenloch
