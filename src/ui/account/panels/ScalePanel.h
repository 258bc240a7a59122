#pragma once

#include <functional>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/tween/Tween.h"
#include "platform/ui/controls/Button.h"
#include "src/ui/account/panels/PanelTweenSettings.h"

namespace brenloch {

// A panel that comes into view by scaling up from a smaller size and leaves it by scaling down, on
// unscaled time. Hidden, it is inactive at its rest scale. Subclasses extend Awake by calling the base
// first, and reset themselves in the after-hidden hook.
class ScalePanel : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ScalePanel);

    void Awake() override;

    // Runs the before-show hook always; scales up from the small size unless already visible.
    void Show();
    // Scales down and deactivates the panel; nothing when it is hidden.
    void Hide();

    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // Multiplies the rest scale (component-wise) to give the small size.
    engine::Vector3 hiddenScaleFactor{0.8f, 0.8f, 0.8f};
    PanelTweenSettings showSettings{0.25f, engine::Ease::OutBack};
    PanelTweenSettings hideSettings{0.15f, engine::Ease::InQuad};

protected:
    virtual void OnBeforeShow() {}
    // Adds action as a click listener of button when the button is set.
    static void CallOnClick(const engine::Ref<engine::Button>& button, engine::OwnedCallback<> action);
    virtual void OnAfterHidden() {}

private:
    engine::Vector3 SmallScale() const;
    void TweenTo(const engine::Vector3& scale, const PanelTweenSettings& settings);

    engine::Vector3 restScale_{1.0f, 1.0f, 1.0f};
    engine::Tween tween_;
    bool visible_ = false;
};

}  // namespace brenloch
