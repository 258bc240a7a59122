#include "apps/common/RequestFraming.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

namespace brenloch::apps {
namespace {

constexpr int kBadRequest = 400;
constexpr int kLengthRequired = 411;
constexpr std::string_view kLineEnd = "\r\n";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The characters a field name may hold (a token).
bool IsTokenCharacter(unsigned char c) {
    return std::isalnum(c) != 0 ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Visible characters, space, tab and bytes beyond ASCII; no other control character.
bool IsValueCharacter(unsigned char c) {
    return c == '\t' || (c >= 0x20 && c != 0x7f);
}

std::string_view TrimmedValue(std::string_view value) {
    const std::size_t first = value.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return value.substr(first, value.find_last_not_of(" \t") - first + 1);
}

// The digits of a Content-Length value, or none for anything else.
std::optional<std::size_t> LengthOf(std::string_view value) {
    if (value.empty() || !std::ranges::all_of(value, [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    std::size_t bytes = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bytes);
    return error == std::errc::result_out_of_range ? SIZE_MAX : bytes;
}

// Reads the header lines one by one, keeping what framing depends on.
class HeadReader {
public:
    // False as soon as a line breaks a rule.
    bool Read(std::string_view line) {
        if (line.empty() || line.front() == ' ' || line.front() == '\t')
            return false;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            return false;
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = line.substr(colon + 1);
        if (!std::ranges::all_of(name, IsTokenCharacter) || !std::ranges::all_of(value, IsValueCharacter))
            return false;
        return Keep(name, TrimmedValue(value));
    }

    RequestFraming Framing() const {
        if (transferEncoding_)
            return {length_ ? kBadRequest : kLengthRequired, 0};
        return {0, length_.value_or(0)};
    }

private:
    bool Keep(std::string_view name, std::string_view value) {
        if (EqualsIgnoringCase(name, "Content-Length")) {
            const std::optional<std::size_t> length = LengthOf(value);
            if (!length || (length_ && *length_ != *length))
                return false;
            length_ = length;
        } else if (EqualsIgnoringCase(name, "Host")) {
            if (host_)
                return false;
            host_ = true;
        } else if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
            transferEncoding_ = true;
        }
        return true;
    }

    std::optional<std::size_t> length_;
    bool host_ = false;
    bool transferEncoding_ = false;
};

}  // namespace

RequestFraming RequestFraming::Of(std::string_view head) {
    // The request line is the library's to judge; the head ends with an empty line.
    std::size_t at = head.find(kLineEnd);
    HeadReader reader;
    while (at != std::string_view::npos) {
        const std::size_t start = at + kLineEnd.size();
        const std::size_t end = head.find(kLineEnd, start);
        if (end == std::string_view::npos || end == start)
            break;
        if (!reader.Read(head.substr(start, end - start)))
            return {kBadRequest, 0};
        at = end;
    }
    return reader.Framing();
}

}  // namespace brenloch::apps
