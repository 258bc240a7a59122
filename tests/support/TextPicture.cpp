/*
 * Turns laid-out characters into screen boxes and measures the ink a drawn picture has inside such
 * boxes. Ink is whatever lies far enough from the background colour. Boxes count from the bottom
 * left and leave out their right column and top row. The box functions need only the text's
 * layout, while the measuring ones read the picture through At.
 */
#include "tests/support/TextPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/object/Transform.h"
#include "platform/text/TMP_Text.h"

namespace brenloch::test {
namespace {

// Farther from the background than this (over the three channels) is ink.
constexpr int kInkDistance = 60;
// The share of a box's columns to be inked in a single row: 9 of 10 are enough.
constexpr double kLineShare = 0.9;

}  // namespace

ScreenBox TextPicture::CharacterBox(engine::TMP_Text& text, int index) {
    return CharacterBox(text.textInfo(), text.transform(), index);
}

// The height is the whole line's, from descender to ascender, so characters of one line get
// equally tall boxes whatever their shape. Only two opposite corners are transformed, which suits
// a space that neither rotates nor mirrors.
ScreenBox TextPicture::CharacterBox(const engine::TMP_TextInfo& info, const engine::Transform& space,
                                    int index) {
    const auto& character = info.characterInfo.at(static_cast<std::size_t>(index));
    const auto& line = info.lineInfo.at(static_cast<std::size_t>(character.lineNumber));
    const engine::Vector3 low = space.TransformPoint({character.origin.x, line.descender, 0.0f});
    const engine::Vector3 high =
        space.TransformPoint({character.origin.x + character.advance, line.ascender, 0.0f});
    // Rounded outwards to take in partly covered pixels: 10.3 to 14.2 gives 10 and 15, that is
    // columns 10 to 14.
    return {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
            static_cast<int>(std::ceil(high.x)), static_cast<int>(std::ceil(high.y))};
}

// Expects `first` to stand left of `last`, as each gives one side of the box.
ScreenBox TextPicture::SpanBox(engine::TMP_Text& text, int first, int last) {
    const ScreenBox from = CharacterBox(text, first);
    const ScreenBox to = CharacterBox(text, last);
    return {from.left, std::min(from.bottom, to.bottom), to.right, std::max(from.top, to.top)};
}

// `character` only picks the line. The offsets are in screen units, negative below the baseline:
// with it at 100.4, -3 to 1 gives rows 97 to 101.
ScreenBox TextPicture::BaselineBand(engine::TMP_Text& text, const ScreenBox& columns, int character,
                                    float from, float to) {
    const engine::TMP_TextInfo& info = text.textInfo();
    const int line = info.characterInfo.at(static_cast<std::size_t>(character)).lineNumber;
    const float baseline = info.lineInfo.at(static_cast<std::size_t>(line)).baseline;
    const float y = text.transform().TransformPoint({0.0f, baseline, 0.0f}).y;
    return {columns.left, static_cast<int>(std::floor(y + from)), columns.right,
            static_cast<int>(std::ceil(y + to))};
}

int TextPicture::Distance(const Pixel& a, const Pixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A grey 20 levels off in each channel sums to 60 and is still background; 21 levels make 63,
// which is ink.
bool TextPicture::IsInk(const Pixel& pixel) const {
    return Distance(pixel, background_) > kInkDistance;
}

// The half aims at the pixel's centre, so the truncation in PixelAt stays on this pixel.
Pixel TextPicture::At(int x, int y) const {
    return PixelAt(picture_, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
}

template <class Visit>
void TextPicture::ForEachPixel(const ScreenBox& box, Visit visit) const {
    // Clipped to the picture, since At would repeat edge pixels for points outside it.
    for (int y = std::max(box.bottom, 0); y < std::min(box.top, picture_.height); ++y) {
        for (int x = std::max(box.left, 0); x < std::min(box.right, picture_.width); ++x)
            visit(x, y, At(x, y));
    }
}

// Takes the pixel farthest from the background even if it is too close to count as ink; an empty
// box gives the background itself.
Pixel TextPicture::Ink(const ScreenBox& box) const {
    Pixel inkiest = background_;
    ForEachPixel(box, [&](int, int, const Pixel& pixel) {
        if (Distance(pixel, background_) > Distance(inkiest, background_))
            inkiest = pixel;
    });
    return inkiest;
}

int TextPicture::InkCount(const ScreenBox& box) const {
    int count = 0;
    ForEachPixel(box, [&](int, int, const Pixel& pixel) { count += IsInk(pixel) ? 1 : 0; });
    return count;
}

// Both columns are inclusive. Without ink, first stays at the right edge and last at left - 1, so
// first is greater than last.
std::pair<int, int> TextPicture::InkColumns(const ScreenBox& box) const {
    int first = box.right;
    int last = box.left - 1;
    ForEachPixel(box, [&](int x, int, const Pixel& pixel) {
        if (IsInk(pixel)) {
            first = std::min(first, x);
            last = std::max(last, x);
        }
    });
    return {first, last};
}

bool TextPicture::HasLineAcross(const ScreenBox& box) const {
    // At least 1, so a box without columns finds no line instead of accepting 0 of 0.
    const int columns = std::max(1, box.right - box.left);
    for (int y = box.bottom; y < box.top; ++y) {
        int inked = 0;
        for (int x = box.left; x < box.right; ++x)
            inked += IsInk(At(x, y)) ? 1 : 0;
        if (inked >= kLineShare * columns)
            return true;
    }
    return false;
}

}  // namespace brenloch::test
