#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// How a text from outside the program (a reply body, a value taken from one, a parser's complaint
// about it) appears in a log line: at most kMaxBytes of it, its line breaks and other control
// characters escaped so it stays on one line, and, when it was cut, how long it was in all. A peer can
// then neither flood the log nor forge lines in it.
class LogExcerpt {
public:
    static constexpr std::size_t kMaxBytes = 200;

    static std::string Of(std::string_view text);
    // The whole text, its line breaks and other control characters escaped: how the console prints
    // every message, so that no text a message carries can start a line of its own.
    static std::string Escaped(std::string_view text);
    // Whether Escaped would change the text.
    static bool NeedsEscaping(std::string_view text);
};

}  // namespace engine
