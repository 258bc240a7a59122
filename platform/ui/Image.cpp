/*
 * Stores the fill amount clamped, so 1.2 becomes 1 and -0.5 becomes 0.
 */
#include "platform/ui/Image.h"

#include "platform/core/Mathf.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

}  // namespace engine
