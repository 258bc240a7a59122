#pragma once

#include <string_view>

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/object/Ref.h"

namespace engine {
class RectTransform;
class TMP_Text;
struct TMP_LineInfo;
}  // namespace engine

namespace brenloch {

// The translucent bar the editor draws behind one line of its text.
class LineBar {
public:
    // A full-width strip hanging from the top of the text's parent, drawn behind the text and
    // letting pointer rays through.
    static engine::Ref<engine::RectTransform> Create(std::string_view name, const engine::TMP_Text& text,
                                                     const engine::Color& color);
    // Makes the bar as tall as the line of the text and puts its top at the line's ascender, wherever
    // the text's pivot lies, moved by the offset.
    static void Place(engine::RectTransform& bar, const engine::TMP_Text& text,
                      const engine::TMP_LineInfo& line, const engine::Vector2& offset);

private:
    // A height in the text's rectangle as the bar's parent sees it, from the parent's top edge.
    static float HeightInParent(const engine::RectTransform& bar, const engine::TMP_Text& text, float height);
};

}  // namespace brenloch
