#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

class WebTransfer;

// The buffered body of a web request's response.
class DownloadHandler {
public:
    const std::string& text() const { return buffer_; }
    std::span<const std::uint8_t> data() const;

private:
    friend class WebTransfer;
    void Append(const char* bytes, std::size_t count) { buffer_.append(bytes, count); }
    void Release();

    std::string buffer_;
};

}  // namespace engine
