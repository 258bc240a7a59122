#pragma once

#include <httplib.h>

#include <cstddef>
#include <string>

// Which byte ranges of a file the content server sends. Many ranges, or ranges that overlap, are the
// signs of a broken client or of an attack (one request for the same bytes over and over): such a set is
// refused whole, which the HTTP range rules allow, so an answer is never larger than the file plus the
// parts' few headers.
class ByteRanges {
public:
    static constexpr std::size_t kMaxRanges = 16;

    // Whether the requested ranges of a file of `size` bytes are served as asked; an empty set is.
    static bool Acceptable(const httplib::Ranges& ranges, std::size_t size);
    // The Content-Range value of a refusal: "bytes */<size>".
    static std::string RefusalContentRange(std::size_t size);
};
