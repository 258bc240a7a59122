#pragma once

#include "platform/core/math/Color.h"
#include "platform/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

// Tweens of canvas groups and graphics (images, texts): fades, colours and fill amounts. Each tween has
// the component as its target and ends silently when it is destroyed. End values are fixed when the
// tween is made; start values are read when its delay is over.
class UiTweens {
public:
    static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    // Only the alpha; the colour's other channels stay free for other code and tweens.
    static Tween Fade(Graphic& graphic, float endAlpha, float duration);
    static Tween Color(Graphic& graphic, const engine::Color& end, float duration);
    static Tween FillAmount(Image& image, float end, float duration);
};

}  // namespace engine
