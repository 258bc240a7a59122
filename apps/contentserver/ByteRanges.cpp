#include "apps/contentserver/ByteRanges.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Span = std::pair<std::size_t, std::size_t>;

// The first and the last byte a range names in a file of `size` bytes (-1 marks an open end: "-N" is the
// last N bytes, "N-" everything from N), kept within the file.
Span Resolve(const std::pair<ssize_t, ssize_t>& range, std::size_t size) {
    const std::size_t last = size == 0 ? 0 : size - 1;
    if (range.first < 0) {
        const auto count = static_cast<std::size_t>(std::max<ssize_t>(range.second, 0));
        return {size - std::min(count, size), last};
    }
    const auto first = static_cast<std::size_t>(range.first);
    const std::size_t end = range.second < 0 ? last : static_cast<std::size_t>(range.second);
    return {first, std::min(end, last)};
}

}  // namespace

bool ByteRanges::Acceptable(const httplib::Ranges& ranges, std::size_t size) {
    if (ranges.size() > kMaxRanges)
        return false;
    std::vector<Span> spans;
    spans.reserve(ranges.size());
    for (const auto& range : ranges)
        spans.push_back(Resolve(range, size));
    std::ranges::sort(spans);
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].first <= spans[i - 1].second)
            return false;
    }
    return true;
}

std::string ByteRanges::RefusalContentRange(std::size_t size) {
    return "bytes */" + std::to_string(size);
}
