/*
 * Pairs UI component types with functions that read and write one of their values, and makes
 * target tweens from those pairs. The functions capture nothing: the component is passed in on
 * each call, so one pair serves any number of tweens. The methods of UiTweens only choose the pair
 * and pass on the end value and duration.
 */
#include "platform/tween/UiTweens.h"

#include "platform/tween/TargetTween.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/canvas/Image.h"

namespace engine {

namespace {

// SetAlpha clamps to 0..1, so an ease that overshoots to 1.1 shows as 1.
const TargetTween<CanvasGroup>::Access<float> groupAlpha{
    [](const CanvasGroup& group) { return group.alpha(); },
    [](CanvasGroup& group, const float& alpha) { group.SetAlpha(alpha); }};

const TargetTween<Graphic>::Access<engine::Color> graphicColor{
    [](const Graphic& graphic) { return graphic.color(); },
    [](Graphic& graphic, const engine::Color& color) { graphic.SetColor(color); }};

// Writes the whole colour back with a new alpha. A Color tween on the same graphic writes alpha
// too, so the later write of the two decides it.
const TargetTween<Graphic>::Access<float> graphicAlpha{
    [](const Graphic& graphic) { return graphic.color().a; },
    [](Graphic& graphic, const float& alpha) {
        engine::Color color = graphic.color();
        color.a = alpha;
        graphic.SetColor(color);
    }};

const TargetTween<Image>::Access<float> imageFill{
    [](const Image& image) { return image.fillAmount(); },
    [](Image& image, const float& amount) { image.SetFillAmount(amount); }};

}  // namespace

Tween UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    return TargetTween<CanvasGroup>::Make(group, groupAlpha, endAlpha, duration);
}

Tween UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
    return TargetTween<Graphic>::Make(graphic, graphicAlpha, endAlpha, duration);
}

// Inside the class the plain name Color means this method, hence engine::Color for the type.
Tween UiTweens::Color(Graphic& graphic, const engine::Color& end, float duration) {
    return TargetTween<Graphic>::Make(graphic, graphicColor, end, duration);
}

Tween UiTweens::FillAmount(Image& image, float end, float duration) {
    return TargetTween<Image>::Make(image, imageFill, end, duration);
}

}  // namespace engine
