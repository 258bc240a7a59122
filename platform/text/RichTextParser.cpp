#include "platform/text/RichTextParser.h"

#include <array>

namespace engine {
namespace {

constexpr std::u32string_view kStyleTags[] = {U"b", U"/b", U"i", U"/i", U"u", U"/u"};
constexpr std::u32string_view kNoparseOpen = U"noparse";
constexpr std::u32string_view kNoparseClose = U"/noparse";
constexpr std::u32string_view kColorOpen = U"color=";
constexpr std::u32string_view kColorClose = U"/color";

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f')
        return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F')
        return static_cast<int>(c - U'A') + 10;
    return -1;
}

}  // namespace

std::vector<RichTextParser::Character> RichTextParser::Parse(std::u32string_view text, bool richText,
                                                             const Color& baseColor) {
    std::vector<Character> shown;
    shown.reserve(text.size());
    std::vector<Color> colors{baseColor};
    bool noparse = false;
    for (std::size_t at = 0; at < text.size();) {
        if (richText && text[at] == U'<') {
            if (const auto length = ReadTag(text, at, colors, noparse)) {
                at += *length;
                continue;
            }
        }
        shown.push_back({text[at], static_cast<int>(at), colors.back()});
        ++at;
    }
    return shown;
}

std::optional<std::size_t> RichTextParser::ReadTag(std::u32string_view text, std::size_t at,
                                                   std::vector<Color>& colors, bool& noparse) {
    const std::size_t close = text.find(U'>', at + 1);
    const std::size_t nextOpen = text.find(U'<', at + 1);
    if (close == std::u32string_view::npos || nextOpen < close)
        return std::nullopt;
    const std::u32string_view tag = text.substr(at + 1, close - at - 1);
    const std::size_t length = close - at + 1;
    if (noparse) {
        if (tag != kNoparseClose)
            return std::nullopt;
        noparse = false;
        return length;
    }
    if (tag == kNoparseOpen) {
        noparse = true;
        return length;
    }
    for (std::u32string_view style : kStyleTags) {
        if (tag == style)
            return length;
    }
    if (tag == kColorClose) {
        if (colors.size() > 1)
            colors.pop_back();
        return length;
    }
    if (tag.starts_with(kColorOpen)) {
        if (const auto color = ParseHexColor(tag.substr(kColorOpen.size()))) {
            colors.push_back(*color);
            return length;
        }
    }
    return std::nullopt;
}

std::optional<Color> RichTextParser::ParseHexColor(std::u32string_view hex) {
    if (hex.size() >= 2 && hex.front() == U'"' && hex.back() == U'"')
        hex = hex.substr(1, hex.size() - 2);
    if (hex.empty() || hex.front() != U'#' || (hex.size() != 7 && hex.size() != 9))
        return std::nullopt;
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
