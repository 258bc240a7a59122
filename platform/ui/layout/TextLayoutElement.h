#pragma once

#include "platform/core/math/Rect.h"
#include "platform/ui/layout/ILayoutElement.h"

namespace engine {

class TMP_Text;
struct TMP_TextInfo;

// What a text asks of the layout groups around it: the width of its longest line unwrapped and the
// height of its lines wrapped in its current width (priority 0, no minimum, not flexible).
class TextLayoutElement : public ILayoutElement {
public:
    explicit TextLayoutElement(const TMP_Text& text) : text_(text) {}

    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    TMP_TextInfo Layout(bool wrapping) const;

    const TMP_Text& text_;
};

}  // namespace engine
