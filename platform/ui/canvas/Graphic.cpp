/*
 * Gives canvas elements their shared behaviour: a timed tint, the lookup of their canvas and
 * rectangle, the pointer test and a plain rectangle mesh. A fade is stored as its endpoints and
 * start time, and the tint is worked out whenever it is read, so nothing has to advance it each
 * frame.
 */
#include "platform/ui/canvas/Graphic.h"

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/FirstComponent.h"
#include "platform/ui/canvas/ICanvasRaycastFilter.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/canvas/VertexHelper.h"

namespace engine {

void Graphic::Reflect(TypeBuilder<Graphic>& type) {
    type.Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
}
ENGINE_REFLECTION(Graphic);

void Graphic::Awake() {
    RectTransform::Require(gameObject());
}

namespace {

double FadeClock(bool unscaled) {
    return unscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

}  // namespace

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Read before fade_ is overwritten, so a fade begun in the middle of another continues from
    // the tint reached so far.
    const Color now = crossFadeTint();
    Color to = target;
    if (!useAlpha)
        to.a = now.a;
    fade_ = {now, to, FadeClock(ignoreTimeScale), duration, ignoreTimeScale};
}

Color Graphic::crossFadeTint() const {
    // Covers instant fades and the initial state, whose target is white, and keeps the division
    // below away from zero.
    if (fade_.duration <= 0.0f)
        return fade_.to;
    const double elapsed = FadeClock(fade_.unscaled) - fade_.start;
    return Color::Lerp(fade_.from, fade_.to, static_cast<float>(elapsed / fade_.duration));
}

Canvas* Graphic::canvas() const {
    // The lookup passes over inactive game objects but does not check whether the canvas itself is
    // enabled.
    return FirstComponentInParent<Canvas>(&transform());
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    const RectTransform* area = rectTransform();
    // The rectangle test comes first, so a miss skips both walks up the hierarchy.
    return area != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*area, screenPoint) &&
           CanvasGroup::GroupsAllow(transform(), &CanvasGroup::blocksRaycasts, true) &&
           ICanvasRaycastFilter::FiltersAllow(transform(), screenPoint);
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) const {
    mesh.Clear();
    if (const RectTransform* area = rectTransform()) {
        const Rect rect = area->rect();
        mesh.AddRect(rect.min(), rect.max(), Vector2::zero(), Vector2::one(), color_);
    }
}

}  // namespace engine
