/*
 * Declares the object that carries one HTTP request from setup to outcome around a libcurl easy
 * handle. Its phase starts at Created, and the other two values are Running and Done. Request
 * settings and response data are held side by side, so one object answers questions about both.
 * libcurl reaches it through two static callbacks that take the object as a void pointer, and
 * completion arrives from the polling side through Finish.
 */
#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/DownloadHandler.h"
#include "platform/net/WebRequest.h"

namespace engine {

// The state and the libcurl easy handle behind one WebRequest. Lives at a fixed address, so the
// handle's callbacks and the multi handle's completion messages can point at it.
class WebTransfer {
public:
    using Header = std::pair<std::string, std::string>;

    WebTransfer(std::string url, std::string method);
    ~WebTransfer();
    // Deleting the copies also suppresses the implicit moves, so neither the raw easy_ and
    // headerList_ pointers nor the address known to libcurl can end up in a second object.
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    int timeout() const { return timeoutSeconds_; }
    std::int64_t maxBodyBytes() const { return maxBodyBytes_; }
    bool bodyLimitExceeded() const { return bodyLimitExceeded_; }
    bool isDone() const { return phase_ == Phase::Done; }
    WebRequest::Result result() const { return result_; }
    long responseCode() const { return responseCode_; }
    const std::string& error() const { return error_; }
    const DownloadHandler& downloadHandler() const { return download_; }
    CURL* easy() const { return easy_; }

    void SetRequestHeader(std::string_view name, std::string_view value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // The Content-Length of the response, or -1 while none has arrived or it is not a number.
    std::int64_t expectedContentLength() const;
    void SetUploadData(std::string_view bytes);
    void SetTimeout(int seconds);
    void SetConnectTimeout(int milliseconds);
    void SetStallLimit(int bytesPerSecond, int seconds);
    void SetMaxBodyBytes(std::int64_t bytes);

    void Send();
    void Abort();
    void Dispose();
    // Called by WebRequests::Poll when libcurl reports the transfer complete.
    void Finish(CURLcode code);

private:
    enum class Phase { Created, Running, Done };

    // libcurl takes plain function pointers, hence static. The data is size times count bytes long
    // and not null-terminated, and returning a different number makes libcurl fail the transfer.
    static std::size_t OnBody(char* bytes, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeaderLine(char* bytes, std::size_t size, std::size_t count, void* self);

    bool CanConfigure(std::string_view what) const;
    bool CanSetLimit(std::string_view what, std::int64_t value) const;
    void AppendBody(const char* bytes, std::size_t count);
    std::string FailureDescription(CURLcode code) const;
    bool Configure();
    void ConfigureMethod();
    curl_slist* BuildHeaderList() const;
    void ReadHeaderLine(std::string_view line);
    void Complete(WebRequest::Result result, std::string error);
    void ReleaseHandle();

    std::string url_;
    std::string method_;
    std::vector<Header> requestHeaders_;
    // An unset optional means no upload data, which differs from data that is present but empty.
    std::optional<std::string> upload_;
    int timeoutSeconds_ = 0;
    int connectTimeoutMilliseconds_ = 0;
    int stallBytesPerSecond_ = 0;
    int stallSeconds_ = 0;
    std::int64_t maxBodyBytes_ = WebRequest::kDefaultMaxBodyBytes;
    bool bodyLimitExceeded_ = false;

    Phase phase_ = Phase::Created;
    WebRequest::Result result_ = WebRequest::Result::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string statusLine_;
    // A list of pairs can hold one name twice, as with two Set-Cookie lines.
    std::vector<Header> responseHeaders_;
    DownloadHandler download_;

    CURL* easy_ = nullptr;
    bool attached_ = false;
    curl_slist* headerList_ = nullptr;
    // libcurl requires an error buffer of at least this size.
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
