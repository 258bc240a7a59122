#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/net/DownloadHandler.h"

namespace engine {

class WebTransfer;

// One HTTP(S) request. Configure it, call SendWebRequest, then look at isDone each frame: the transfer
// runs on the engine's libcurl multi handle and moves on only inside WebRequests::Poll, so nothing
// here blocks. A status of 400 or above is a protocol error; its code, headers and body stay
// readable. Redirects are not followed, TLS peers are verified, and only http and https are allowed.
// Destroying or disposing a request at any time cancels its transfer. A response body may be at most
// maxBodyBytes long: a longer one ends the transfer with a data processing error, so a peer cannot make
// the program buffer without end.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static constexpr std::int64_t kDefaultMaxBodyBytes = std::int64_t{4} << 20;

    explicit WebRequest(std::string url, std::string method = "GET");
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const;
    const std::string& method() const;

    // Setting a header again replaces it; names compare without regard to case.
    void SetRequestHeader(std::string_view name, std::string_view value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    void SetContentType(std::string_view contentType);
    void SetUploadData(std::span<const std::uint8_t> bytes);
    void SetUploadText(std::string_view text);
    // Whole-transfer limit in seconds; 0 means none.
    void SetTimeout(int seconds);
    int timeout() const;
    // Limit in milliseconds for connecting to the server; 0 means libcurl's own.
    void SetConnectTimeout(int milliseconds);
    // Ends the transfer as stalled when it moves fewer than `bytesPerSecond` for `seconds` in a row
    // (waiting for the response included); 0 for either means no such limit.
    void SetStallLimit(int bytesPerSecond, int seconds);
    void SetMaxBodyBytes(std::int64_t bytes);
    std::int64_t maxBodyBytes() const;

    void SendWebRequest();
    // Stops a running transfer at once: it is done with a connection error "Request aborted".
    void Abort();
    // Aborts a running transfer and releases the transfer and the body buffers; the result stays.
    void Dispose();

    bool isDone() const;
    Result result() const;
    // The HTTP status, or 0 when no response arrived.
    long responseCode() const;
    // Empty on success; otherwise the status line or the transfer's error description.
    const std::string& error() const;
    const DownloadHandler& downloadHandler() const;
    // Body bytes received so far; they grow while the transfer runs.
    std::int64_t downloadedBytes() const;
    // The body size the response declares (its Content-Length), or -1 while it is not known.
    std::int64_t expectedContentLength() const;
    // Fraction of the declared body received so far: 1 once done with success, 0 while the size is
    // not known.
    float downloadProgress() const;
    // Whether the transfer ended because the body grew beyond maxBodyBytes.
    bool bodyLimitExceeded() const;
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

private:
    std::unique_ptr<WebTransfer> transfer_;
};

}  // namespace engine
