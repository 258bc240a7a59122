#pragma once

#include <cstddef>
#include <string_view>

namespace brenloch::apps {

// What a whole request head (request line, headers and the empty line) says of the body behind it, or
// why it cannot be read safely. A head is refused 400 when a header line is folded onto the one before,
// a field name is empty, holds anything but token characters or is followed by space before its colon,
// a field value holds a control character (NUL, a lone CR, ...), Content-Length is anything but digits
// or given twice with different values, or Host is given twice; 400 too when Transfer-Encoding comes with
// Content-Length, and 411 for Transfer-Encoding alone: the servers read only bodies of a declared length.
// Two readers that disagree on where a body ends cannot be told apart by the bytes, so any head that
// leaves room for doubt is refused.
struct RequestFraming {
    // 0 when the head can be read, else the status that refuses it.
    int refusal = 0;
    // The declared body size (0 without Content-Length); a size too large to read counts as the largest.
    std::size_t bodyBytes = 0;

    static RequestFraming Of(std::string_view head);
};

}  // namespace brenloch::apps
