#pragma once

#include <utility>

#include "platform/render/images/Bitmap.h"
#include "tests/support/ReferencePicture.h"

namespace engine {
class TMP_Text;
class Transform;
struct TMP_TextInfo;
}  // namespace engine

namespace brenloch::test {

// A rectangle of a picture in whole pixels, from the bottom-left corner; right and top excluded.
struct ScreenBox {
    int left;
    int bottom;
    int right;
    int top;
};

// Where a laid-out text's characters stand on the screen, and what a picture shows there: the ink, the
// pixels that differ from the background by more than a smoothed glyph edge does.
class TextPicture {
public:
    TextPicture(const engine::Bitmap& picture, const Pixel& background)
        : picture_(picture), background_(background) {}

    // A character's rectangle: its advance across, its line from the descender to the ascender.
    static ScreenBox CharacterBox(engine::TMP_Text& text, int index);
    // The same for a layout drawn in `space` (a legacy text's).
    static ScreenBox CharacterBox(const engine::TMP_TextInfo& info, const engine::Transform& space,
                                  int index);
    // From the first character's rectangle to the last's, on one line.
    static ScreenBox SpanBox(engine::TMP_Text& text, int first, int last);
    // The rows of a character's line from `from` to `to` pixels above its baseline (negative: below).
    static ScreenBox BaselineBand(engine::TMP_Text& text, const ScreenBox& columns, int character, float from,
                                  float to);

    static int Distance(const Pixel& a, const Pixel& b);
    bool IsInk(const Pixel& pixel) const;
    Pixel At(int x, int y) const;
    // The pixel of the box least like the background: the colour of its glyphs' strokes.
    Pixel Ink(const ScreenBox& box) const;
    int InkCount(const ScreenBox& box) const;
    // The first and the last inked column (first > last when the box holds no ink).
    std::pair<int, int> InkColumns(const ScreenBox& box) const;
    // Whether some row of the box is inked across at least nine tenths of its columns: a line.
    bool HasLineAcross(const ScreenBox& box) const;

private:
    template <class Visit>
    void ForEachPixel(const ScreenBox& box, Visit visit) const;

    const engine::Bitmap& picture_;
    Pixel background_;
};

}  // namespace brenloch::test
