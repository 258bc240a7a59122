/*
 * Exposes the buffered response body as raw bytes and gives its memory back on release.
 */
#include "platform/net/DownloadHandler.h"

namespace engine {

std::span<const std::uint8_t> DownloadHandler::data() const {
    return {reinterpret_cast<const std::uint8_t*>(buffer_.data()), buffer_.size()};
}

void DownloadHandler::Release() {
    buffer_.clear();
    buffer_.shrink_to_fit();
}

}  // namespace engine
