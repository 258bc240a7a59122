/*
 * Turns text with tags into a list of shown characters, each carrying the color, size, spacing,
 * alignment, style and line height in force where it stands. Parse walks the text once and offers
 * each '<' to ReadTag, which either changes the Scope and returns the tag's length, or returns
 * nothing, and the '<' is then shown as text. The Apply methods try one group of tags after
 * another and leave the Scope as it was when a value is malformed. Nested values are stacks whose
 * bottom entry is the text's own value.
 */
#include "platform/text/RichTextParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace engine {
namespace {

// The tags of the styles a scope can add, in the order of Scope::styleDepths.
constexpr std::u32string_view kStyleTags[] = {U"b", U"i", U"u", U"s"};
// Matched by index with kStyleTags: entry 2 is U"u" and Underline. A new style tag needs an entry
// in both arrays and a slot in Scope::styleDepths.
constexpr engine::FontStyles kTagStyles[] = {engine::FontStyles::Bold, engine::FontStyles::Italic,
                                             engine::FontStyles::Underline,
                                             engine::FontStyles::Strikethrough};
constexpr std::u32string_view kNoparseOpen = U"noparse";
constexpr std::u32string_view kNoparseClose = U"/noparse";
constexpr std::u32string_view kColorOpen = U"color=";
constexpr std::u32string_view kColorClose = U"/color";
constexpr std::u32string_view kAlphaOpen = U"alpha=";
constexpr std::u32string_view kSizeOpen = U"size=";
constexpr std::u32string_view kSizeClose = U"/size";
constexpr std::u32string_view kSpaceOpen = U"cspace=";
constexpr std::u32string_view kSpaceClose = U"/cspace";
constexpr std::u32string_view kAlignOpen = U"align=";
constexpr std::u32string_view kAlignClose = U"/align";
constexpr std::u32string_view kLineHeightOpen = U"line-height=";
constexpr std::u32string_view kLineHeightClose = U"/line-height";

std::u32string_view Unquoted(std::u32string_view value) {
    // The size test keeps a lone quote, which is both front and back, from being cut.
    if (value.size() >= 2 && value.front() == U'"' && value.back() == U'"')
        return value.substr(1, value.size() - 2);
    return value;
}

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f')
        return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F')
        return static_cast<int>(c - U'A') + 10;
    return -1;
}

// Ends the innermost scope of a tag; the text's own value at the bottom stays.
template <class T>
void PopAboveBase(std::vector<T>& stack) {
    // A closing tag without an opening one changes nothing, and back() stays valid for Parse.
    if (stack.size() > 1)
        stack.pop_back();
}

}  // namespace

FontStyles RichTextParser::Scope::style() const {
    FontStyles style = baseStyle;
    for (std::size_t i = 0; i < styleDepths.size(); ++i) {
        // Tags only add to the base style, so </b> cannot turn off bold that the text itself has.
        if (styleDepths[i] > 0)
            style = style | kTagStyles[i];
    }
    return style;
}

std::vector<RichTextParser::Character> RichTextParser::Parse(std::u32string_view text, bool richText,
                                                             const Defaults& defaults) {
    std::vector<Character> shown;
    Parse(text, richText, defaults, shown);
    return shown;
}

void RichTextParser::Parse(std::u32string_view text, bool richText, const Defaults& defaults,
                           std::vector<Character>& shown) {
    // Drops what the caller's vector held but keeps its memory for reuse.
    shown.clear();
    shown.reserve(text.size());
    Scope scope;
    scope.colors = {defaults.color};
    scope.sizes = {defaults.size};
    scope.baseStyle = defaults.style;
    for (std::size_t at = 0; at < text.size();) {
        if (richText && text[at] == U'<') {
            // For "<b>Hi</b>" the tag at 0 has length 3, so H is read at 3 and i at 4, and those
            // source positions are stored with them. In "a < b" no tag is found and the '<' is
            // shown.
            if (const auto length = ReadTag(text, at, scope)) {
                at += *length;
                continue;
            }
        }
        Color color = scope.colors.back();
        // The alpha of the last alpha tag replaces that of whatever color is in force, including
        // colors opened later. It has no closing tag and lasts to the end of the text or the next
        // alpha tag.
        if (scope.alpha)
            color.a = *scope.alpha;
        shown.push_back({text[at], static_cast<int>(at), color, scope.sizes.back(), scope.spacings.back(),
                         scope.aligns.back(), scope.style(), scope.lineHeight});
        ++at;
    }
}

std::optional<std::size_t> RichTextParser::ReadTag(std::u32string_view text, std::size_t at, Scope& scope) {
    const std::size_t close = text.find(U'>', at + 1);
    // Another '<' before the '>' means this one opens no tag: in "<b <i>" the first '<' is shown
    // and the second starts the italic. When there is no further '<', npos is larger than any
    // `close`.
    const std::size_t nextOpen = text.find(U'<', at + 1);
    if (close == std::u32string_view::npos || nextOpen < close)
        return std::nullopt;
    const std::u32string_view tag = text.substr(at + 1, close - at - 1);
    const std::size_t length = close - at + 1;
    // Comes before the other tags, so that inside noparse they all stay visible and only the
    // closing tag is read. Outside it, a stray </noparse> matches nothing and is shown as text.
    if (scope.noparse) {
        if (tag != kNoparseClose)
            return std::nullopt;
        scope.noparse = false;
        return length;
    }
    if (tag == kNoparseOpen) {
        scope.noparse = true;
        return length;
    }
    if (ApplyStyleTag(tag, scope))
        return length;
    if (tag == kColorClose) {
        PopAboveBase(scope.colors);
        return length;
    }
    if (tag == kSizeClose) {
        PopAboveBase(scope.sizes);
        return length;
    }
    if (tag == kSpaceClose) {
        PopAboveBase(scope.spacings);
        return length;
    }
    if (tag == kAlignClose) {
        PopAboveBase(scope.aligns);
        return length;
    }
    if (tag == kLineHeightClose) {
        // The line height is a single value, not a stack: closing an inner tag also ends the outer
        // one.
        scope.lineHeight.reset();
        return length;
    }
    return ApplyValueTag(tag, scope) ? std::optional(length) : std::nullopt;
}

bool RichTextParser::ApplyValueTag(std::u32string_view tag, Scope& scope) {
    if (tag.starts_with(kColorOpen)) {
        const auto color = ParseHexColor(tag.substr(kColorOpen.size()));
        // Pushed only when the color parses, so a bad value opens no scope and the tag is shown.
        if (color)
            scope.colors.push_back(*color);
        return color.has_value();
    }
    if (tag.starts_with(kAlphaOpen)) {
        const std::u32string_view hex = tag.substr(kAlphaOpen.size());
        // Takes exactly '#' and two hex digits, without quotes. "#80" is 8 * 16 + 0 = 128, and 128
        // / 255 is about 0.5.
        if (hex.size() != 3 || hex[0] != U'#' || HexDigit(hex[1]) < 0 || HexDigit(hex[2]) < 0)
            return false;
        scope.alpha = static_cast<float>(HexDigit(hex[1]) * 16 + HexDigit(hex[2])) / 255.0f;
        return true;
    }
    if (tag.starts_with(kSizeOpen)) {
        const auto size = ParseSize(tag.substr(kSizeOpen.size()), scope.sizes.back(), scope.sizes.front());
        if (size)
            scope.sizes.push_back(*size);
        return size.has_value();
    }
    return ApplyLayoutTag(tag, scope);
}

bool RichTextParser::ApplyStyleTag(std::u32string_view tag, Scope& scope) {
    const bool closing = tag.starts_with(U'/');
    const std::u32string_view name = closing ? tag.substr(1) : tag;
    for (std::size_t i = 0; i < std::size(kStyleTags); ++i) {
        if (name == kStyleTags[i]) {
            int& depth = scope.styleDepths[i];
            // Counts nesting, so in <b><b>x</b>y</b> the depth goes 2, 1, 0 and y is still bold.
            // Stopping at 0 keeps a stray closing tag from cancelling a later opening one.
            depth = closing ? std::max(depth - 1, 0) : depth + 1;
            return true;
        }
    }
    return false;
}

bool RichTextParser::ApplyLayoutTag(std::u32string_view tag, Scope& scope) {
    if (tag.starts_with(kSpaceOpen)) {
        const auto spacing = ParseLength(Unquoted(tag.substr(kSpaceOpen.size())));
        // A percentage is refused. An em is resolved now against the current size: 0.5em at size
        // 20 stores 10, and a size tag opened later does not change it. A minus sign is allowed
        // and gives a negative spacing.
        if (!spacing || spacing->unit == Length::Unit::Percent)
            return false;
        scope.spacings.push_back(spacing->unit == Length::Unit::Em ? spacing->number * scope.sizes.back()
                                                                   : spacing->number);
        return true;
    }
    if (tag.starts_with(kAlignOpen)) {
        const auto align = ParseAlign(Unquoted(tag.substr(kAlignOpen.size())));
        if (align)
            scope.aligns.push_back(*align);
        return align.has_value();
    }
    return ApplyLineHeightTag(tag, scope);
}

bool RichTextParser::ApplyLineHeightTag(std::u32string_view tag, Scope& scope) {
    if (!tag.starts_with(kLineHeightOpen))
        return false;
    auto height = ParseLength(Unquoted(tag.substr(kLineHeightOpen.size())));
    // Signed values such as "+10" are refused, since a line height is not an offset from the
    // current one.
    if (!height || height->relative || height->number < 0.0f)
        return false;
    // An em becomes pixels at the current size, while a percentage is stored as it is, for the
    // reader of the character to resolve.
    if (height->unit == Length::Unit::Em)
        height = Length{height->number * scope.sizes.back(), Length::Unit::Pixels, false};
    scope.lineHeight = height;
    return true;
}

std::optional<RichTextParser::Length> RichTextParser::ParseLength(std::u32string_view value) {
    std::string ascii;
    for (char32_t c : value) {
        // Refused before the cast to char, which would cut U+0135 down to 0x35, the digit 5.
        if (c > 0x7F)
            return std::nullopt;
        ascii.push_back(static_cast<char>(c));
    }
    Length length;
    length.relative = !ascii.empty() && (ascii.front() == '+' || ascii.front() == '-');
    // from_chars accepts a leading minus but no plus, so the plus is skipped; `relative` has
    // already recorded either sign.
    const char* first = ascii.data() + (!ascii.empty() && ascii.front() == '+' ? 1 : 0);
    const char* last = ascii.data() + ascii.size();
    const auto [end, error] = std::from_chars(first, last, length.number);
    if (error != std::errc() || end == first)
        return std::nullopt;
    // What follows the number must be a known unit or nothing. "1.5em" stops after 1.5, because an
    // 'e' without digits is no exponent, and leaves "em"; "12pt" is refused.
    const std::string_view unit(end, static_cast<std::size_t>(last - end));
    if (unit == "%")
        length.unit = Length::Unit::Percent;
    else if (unit == "em")
        length.unit = Length::Unit::Em;
    else if (!unit.empty() && unit != "px")
        return std::nullopt;
    return length;
}

std::optional<float> RichTextParser::ParseSize(std::u32string_view value, float around, float base) {
    const auto length = ParseLength(Unquoted(value));
    if (!length)
        return std::nullopt;
    // Percent and em count from the text's own size `base`, a signed number from the current size
    // `around`. With base 20 and around 30, "50%" gives 10, "2em" 40, "+4" 34 and "24" 24. The
    // unit is tested before the sign, so "+50%" is also 10.
    float size = length->number;
    if (length->unit == Length::Unit::Percent)
        size = base * length->number / 100.0f;
    else if (length->unit == Length::Unit::Em)
        size = base * length->number;
    else if (length->relative)
        size = around + length->number;
    // A result of zero or less, such as "-4" at size 3, makes the tag invalid.
    return size > 0.0f ? std::optional(size) : std::nullopt;
}

std::optional<HorizontalAlignmentOptions> RichTextParser::ParseAlign(std::u32string_view value) {
    if (value == U"left")
        return HorizontalAlignmentOptions::Left;
    if (value == U"center")
        return HorizontalAlignmentOptions::Center;
    if (value == U"right")
        return HorizontalAlignmentOptions::Right;
    if (value == U"justified")
        return HorizontalAlignmentOptions::Justified;
    if (value == U"flush")
        return HorizontalAlignmentOptions::Flush;
    return std::nullopt;
}

std::optional<Color> RichTextParser::ParseHexColor(std::u32string_view hex) {
    hex = Unquoted(hex);
    // Only the six-digit and eight-digit forms pass, which also ensures that the loop below finds
    // its digits in pairs.
    if (hex.empty() || hex.front() != U'#' || (hex.size() != 7 && hex.size() != 9))
        return std::nullopt;
    // Alpha starts at 1 and keeps it when six digits are given: "#FF8000" fills three channels
    // with 1, about 0.5 and 0. With eight digits the fourth pass reads positions 7 and 8 into
    // alpha.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        const int high = HexDigit(hex[i * 2 + 1]);
        const int low = HexDigit(hex[i * 2 + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace engine
