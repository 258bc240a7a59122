/*
 * Reads a port number from text, accepting it only when the digits make up the whole text.
 */
#include "apps/common/PortNumber.h"

#include <charconv>

namespace brenloch::apps {
namespace {

constexpr int kHighestPort = 65535;

}  // namespace

std::optional<int> PortNumber(std::string_view text) {
    int port = -1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    // For "80x" from_chars reads 80 and stops at the x, so stop != end refuses it.
    if (text.empty() || error != std::errc() || stop != end || port < 0 || port > kHighestPort)
        return std::nullopt;
    return port;
}

}  // namespace brenloch::apps
