/*
 * Animates a panel in and out by its scale. Show and Hide share one tween and the visible_ flag,
 * which changes as soon as either is called rather than when the animation ends. Whichever comes
 * later stops the tween of the earlier one, and only a completed hide deactivates the object.
 */
#include "src/ui/account/panels/ScalePanel.h"

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/TransformTweens.h"

namespace brenloch {

void ScalePanel::Reflect(engine::TypeBuilder<ScalePanel>& type) {
    type.Field("hiddenScaleFactor", &ScalePanel::hiddenScaleFactor)
        .Field("showSettings", &ScalePanel::showSettings)
        .Field("hideSettings", &ScalePanel::hideSettings)
        .Method("Show", &ScalePanel::Show)
        .Method("Hide", &ScalePanel::Hide);
}
ENGINE_REFLECTION(ScalePanel);

// Records the rest scale before any tween changes it; later tweens are all measured from this
// value.
void ScalePanel::Awake() {
    restScale_ = transform().localScale();
    visible_ = gameObject().activeSelf();
}

void ScalePanel::Show() {
    OnBeforeShow();
    if (visible_)
        return;
    // Activation comes before the scale is reduced: if it is what first wakes the panel, Awake
    // still reads the full rest scale.
    gameObject().SetActive(true);
    visible_ = true;
    // A hide still in progress must be stopped, or its completion step would deactivate the panel
    // just shown. The scale then restarts from the small size, wherever the hide had got to.
    tween_.Kill();
    transform().SetLocalScale(SmallScale());
    TweenTo(restScale_, showSettings);
}

void ScalePanel::Hide() {
    if (!visible_)
        return;
    visible_ = false;
    tween_.Kill();
    TweenTo(SmallScale(), hideSettings);
    // Holds a Ref and tests it, because the panel may be destroyed before the tween completes.
    tween_.OnComplete({*this, [self = engine::Ref<ScalePanel>(this)] {
                           if (self == nullptr)
                               return;
                           // Deactivated first, so the jump back to the rest scale is not seen.
                           self->gameObject().SetActive(false);
                           self->transform().SetLocalScale(self->restScale_);
                           self->OnAfterHidden();
                       }});
}

void ScalePanel::CallOnClick(const engine::Ref<engine::Button>& button, engine::OwnedCallback<> action) {
    if (button != nullptr)
        button->onClick().AddListener(std::move(action));
}

// With a rest scale of (1, 1, 1) and the default factor of 0.8 this gives (0.8, 0.8, 0.8); a rest
// scale of 2 gives 1.6.
engine::Vector3 ScalePanel::SmallScale() const {
    return engine::Vector3::Scale(restScale_, hiddenScaleFactor);
}

void ScalePanel::TweenTo(const engine::Vector3& scale, const PanelTweenSettings& settings) {
    tween_ = engine::TransformTweens::Scale(transform(), scale, settings.duration);
    // SetUpdate(true) runs the tween on unscaled time, so it also plays while the game's time
    // scale is 0.
    tween_.SetDelay(settings.delay).SetEase(settings.ease).SetUpdate(true).SetLink(gameObject());
}

}  // namespace brenloch
