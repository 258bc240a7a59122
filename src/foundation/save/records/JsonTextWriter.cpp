#include "src/foundation/save/records/JsonTextWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/core/assets/JsonText.h"
#include "src/foundation/save/records/FloatText.h"

namespace brenloch {
namespace {

// Room made at least, so that short writes do not grow the text a few characters at a time.
constexpr std::size_t kLeastJsonRoom = 256;

constexpr char kJsonEscapeHexDigits[] = "0123456789abcdef";

// How a byte is written inside a JSON string: as it is, escaped, or (beyond ASCII) by the library.
enum class JsonStringByte : unsigned char { kPlain, kEscaped, kBeyondAscii };

constexpr auto kJsonStringBytes = [] {
    std::array<JsonStringByte, 256> kinds{};
    for (std::size_t byte = 0; byte < kinds.size(); ++byte) {
        const bool escaped = byte < 0x20 || byte == '"' || byte == '\\';
        kinds[byte] = byte >= 0x80 ? JsonStringByte::kBeyondAscii
                      : escaped    ? JsonStringByte::kEscaped
                                   : JsonStringByte::kPlain;
    }
    return kinds;
}();

JsonStringByte KindOfJsonStringByte(char character) {
    return kJsonStringBytes[static_cast<unsigned char>(character)];
}

bool IsPlainInJsonString(std::string_view value) {
    return std::all_of(value.begin(), value.end(), [](char character) {
        return KindOfJsonStringByte(character) == JsonStringByte::kPlain;
    });
}

// The escaped length of an ASCII text without its quotes; none for a text beyond ASCII.
std::optional<std::size_t> EscapedJsonAsciiLength(std::string_view value) {
    std::size_t length = 0;
    for (const char character : value) {
        const JsonStringByte kind = KindOfJsonStringByte(character);
        if (kind == JsonStringByte::kBeyondAscii) {
            return std::nullopt;
        }
        length += kind == JsonStringByte::kPlain ? 1 : static_cast<unsigned char>(character) < 0x20 ? 6 : 2;
    }
    return length;
}

}  // namespace

template <class Real>
void JsonTextWriter::WriteReal(Real value) {
    if (!std::isfinite(value)) {
        Put("null");  // as the document path writes NaN and infinities
        return;
    }
    constexpr std::size_t kLongest = 32;  // "-1.7976931348623157e+308" and to spare
    char* out = Room(kLongest);
    char* end = nullptr;
    if constexpr (std::is_same_v<Real, float>) {
        end = FloatText::Write(value, out);  // the same text as std::to_chars, sooner
    } else {
        end = std::to_chars(out, out + kLongest, value).ptr;
    }
    size_ = static_cast<std::size_t>(end - text_.data());
}

template void JsonTextWriter::WriteReal(float value);
template void JsonTextWriter::WriteReal(double value);

void JsonTextWriter::WriteString(std::string_view value) {
    if (!IsPlainInJsonString(value)) {
        WriteEscapedString(value);
        return;
    }
    char* out = Room(value.size() + 2);
    *out++ = '"';
    std::memcpy(out, value.data(), value.size());
    out[value.size()] = '"';
    size_ += value.size() + 2;
}

void JsonTextWriter::WriteEscapedString(std::string_view value) {
    const std::optional<std::size_t> length = EscapedJsonAsciiLength(value);
    if (!length) {
        // Texts beyond ASCII go through the library, which rejects invalid UTF-8.
        Put(Json(std::string(value)).dump());
        return;
    }
    char* out = Room(*length + 2);
    *out++ = '"';
    for (const char character : value) {
        const auto byte = static_cast<unsigned char>(character);
        if (KindOfJsonStringByte(character) == JsonStringByte::kPlain) {
            *out++ = character;
        } else if (byte < 0x20) {
            out = std::copy_n("\\u00", 4, out);
            *out++ = kJsonEscapeHexDigits[byte >> 4];
            *out++ = kJsonEscapeHexDigits[byte & 0x0f];
        } else {
            *out++ = '\\';
            *out++ = character;
        }
    }
    *out++ = '"';
    size_ = static_cast<std::size_t>(out - text_.data());
}

void JsonTextWriter::WriteDocument(const Json& value) {
    const std::string text = value.dump();
    maxDepth_ = std::max(maxDepth_, depth_ + engine::JsonText::NestingDepth(text));
    Put(text);
}

void JsonTextWriter::Grow(std::size_t count) {
    // Doubling keeps the growth of a long text to a few steps; the capacity the text already has is used
    // first, so a reused buffer does not allocate again.
    const std::size_t wanted = std::max({size_ + count, 2 * text_.size(), kLeastJsonRoom});
    text_.resize(std::max(wanted, text_.capacity()));
}

}  // namespace brenloch
