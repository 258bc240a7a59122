/*
 * Measures a text by laying it out anew for each preferred size asked for; no result is kept.
 */
#include "platform/ui/layout/TextLayoutElement.h"

#include <algorithm>

#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/RectTransform.h"

namespace engine {

float TextLayoutElement::preferredWidth() const {
    float widest = 0.0f;
    for (const TMP_LineInfo& line : Layout(false).lineInfo)
        widest = std::max(widest, line.width);
    return widest;
}

float TextLayoutElement::preferredHeight() const {
    const TMP_TextInfo layout = Layout(text_.enableWordWrapping());
    if (layout.lineInfo.empty())
        return 0.0f;
    // Spans from the top of the first line to the bottom of the last: ascender 10 and descender
    // -30 give 40.
    return layout.lineInfo.front().ascender - layout.lineInfo.back().descender;
}

TMP_TextInfo TextLayoutElement::Layout(bool wrapping) const {
    const RectTransform* area = text_.rectTransform();
    return text_.LayOutIn(area != nullptr ? area->rect() : Rect(), wrapping);
}

}  // namespace engine
