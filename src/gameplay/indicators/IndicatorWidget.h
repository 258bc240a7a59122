#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Image;
class TMP_Text;
class Transform;
}  // namespace engine

namespace brenloch {

// One HUD marker: an edge arrow (off-screen kind) or an on-screen marker, tinted, with a distance label.
class IndicatorWidget : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(IndicatorWidget);
    static constexpr const char* kDistanceSuffix = " m";
    static constexpr const char* kNoDistanceText = "";

    void Awake() override;

    void SetVisible(bool visible);
    bool IsVisible() const;
    void SetArrowAngle(float degrees);
    // Shows the whole units of `distance` (a negative one as no distance); the text is rebuilt only when
    // the whole number changes.
    void SetDistance(float distance);
    void SetColor(const engine::Color& color);
    void SetLabelRotation(const engine::Quaternion& rotation);

    // True for edge arrows, false for on-screen markers.
    bool offScreenKind = false;
    engine::Ref<engine::Transform> arrow;

private:
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::TMP_Text> label_;
    int lastWholeDistance_ = -1;
};

}  // namespace brenloch
