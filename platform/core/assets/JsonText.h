#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Parses JSON texts that come from outside the program: files, downloads and server replies. A text
// nested deeper than kNestingLimit is refused like a malformed one, so every parsed value is shallow
// enough to copy, compare and dump without exhausting the stack; so is a text of more than kValueLimit
// values, so a parsed document costs a bounded multiple of its text (an empty object of two bytes
// takes some eighty in the document).
class JsonText {
public:
    static constexpr int kNestingLimit = 256;
    static constexpr std::size_t kValueLimit = 8'000'000;

    struct Result {
        std::optional<nlohmann::json> value;
        // Why the text was refused; empty when it parsed.
        std::string error;
    };

    static Result TryParse(std::string_view text);
    // The parsed text; throws JsonTextError naming `source` (a file or an address) when it is refused.
    static nlohmann::json Parse(std::string_view text, std::string_view source);

    // How deeply arrays and objects nest in `text`, counting only brackets outside strings.
    static int NestingDepth(std::string_view text);

private:
    struct Shape {
        int depth = 0;
        // The values of the text, each empty object or array counted twice: one more than the commas
        // and the objects and arrays together.
        std::size_t values = 1;
    };
    static Shape Measure(std::string_view text);
};

class JsonTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
