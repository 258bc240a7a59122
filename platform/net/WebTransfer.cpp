/*
 * Runs one HTTP transfer on a libcurl easy handle, from its settings to its result. The phase
 * moves from Created through Running to Done: settings are accepted only while Created, and Send
 * builds the handle and adds it to WebRequests. While it runs, libcurl calls OnBody and
 * OnHeaderLine, which fill the body and the headers. Finish, Abort, Dispose and a failed Send all
 * end in Complete, which releases the handle and fixes the result.
 */
#include "platform/net/WebTransfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/app/Debug.h"
#include "platform/net/WebRequests.h"

namespace engine {
namespace {

constexpr std::string_view kContentType = "Content-Type";
constexpr std::string_view kDefaultUploadType = "application/octet-stream";
constexpr std::string_view kAbortedText = "Request aborted";
constexpr std::string_view kDisposedText = "Request disposed";
constexpr const char* kAllowedProtocols = "http,https";

// Takes the characters as unsigned because std::tolower is undefined for negative values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// An HTTP token: the form of method and header names, which must not carry spaces, separators or
// line breaks into the request.
bool IsToken(std::string_view text) {
    constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={} \t";
    return !text.empty() && std::ranges::all_of(text, [&](unsigned char c) {
        // Admits visible ASCII without the separators: "X-Id" passes, "X Id" and "X:Id" do not.
        return c > 32 && c < 127 && kSeparators.find(static_cast<char>(c)) == std::string_view::npos;
    });
}

// A line break would end the header early and start another one, and a zero byte would cut the
// line short when it is passed on as a C string.
bool IsHeaderValue(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) {
        return {};
    }
    // For " a b\r\n" first is 1 and the last kept character is at 3, so 3 characters remain: "a
    // b".
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// When a response repeats a header, the first one received is returned.
std::optional<std::string> FindHeader(const std::vector<WebTransfer::Header>& headers,
                                      std::string_view name) {
    auto found = std::ranges::find_if(
        headers, [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    if (found == headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

// A write error is what libcurl reports when one of the callbacks below takes fewer bytes than it
// was offered, so the body limit ends up here.
bool IsDataError(CURLcode code) {
    return code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_OUT_OF_MEMORY;
}

}  // namespace

WebTransfer::WebTransfer(std::string url, std::string method)
    : url_(std::move(url)), method_(std::move(method)) {}

// Detaches a running transfer so that libcurl holds no pointer to a destroyed object. No result is
// recorded.
WebTransfer::~WebTransfer() {
    ReleaseHandle();
}

void WebTransfer::SetRequestHeader(std::string_view name, std::string_view value) {
    if (!CanConfigure("a header")) {
        return;
    }
    if (!IsToken(name) || !IsHeaderValue(value)) {
        Debug::LogError(
            fmt::format("Web request to {}: header '{}' is not a valid header name and value and "
                        "is not sent",
                        url_, name));
        return;
    }
    auto existing = std::ranges::find_if(
        requestHeaders_, [&](const Header& header) { return EqualsIgnoringCase(header.first, name); });
    if (existing != requestHeaders_.end()) {
        existing->second = value;
    } else {
        requestHeaders_.emplace_back(name, value);
    }
}

std::optional<std::string> WebTransfer::GetRequestHeader(std::string_view name) const {
    return FindHeader(requestHeaders_, name);
}

std::optional<std::string> WebTransfer::GetResponseHeader(std::string_view name) const {
    return FindHeader(responseHeaders_, name);
}

std::int64_t WebTransfer::expectedContentLength() const {
    const auto length = GetResponseHeader("Content-Length");
    if (!length)
        return -1;
    std::int64_t value = -1;
    const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), value);
    // The whole text has to be a number that is not negative: "120" gives 120, while "120x", "-5"
    // and a value too large for 64 bits give -1.
    return error == std::errc() && end == length->data() + length->size() && value >= 0 ? value : -1;
}

void WebTransfer::SetUploadData(std::string_view bytes) {
    if (CanConfigure("the upload data")) {
        // Keeps a copy because libcurl reads the body from this memory while sending. Empty data
        // still counts as an upload, so the request then has a body of length 0.
        upload_ = std::string(bytes);
    }
}

void WebTransfer::SetTimeout(int seconds) {
    if (CanSetLimit("the timeout", seconds)) {
        timeoutSeconds_ = seconds;
    }
}

void WebTransfer::SetConnectTimeout(int milliseconds) {
    if (CanSetLimit("the connect timeout", milliseconds)) {
        connectTimeoutMilliseconds_ = milliseconds;
    }
}

void WebTransfer::SetStallLimit(int bytesPerSecond, int seconds) {
    // Both values are checked before either is stored, so a refused call leaves the earlier pair
    // intact.
    if (CanSetLimit("the stall rate", bytesPerSecond) && CanSetLimit("the stall time", seconds)) {
        stallBytesPerSecond_ = bytesPerSecond;
        stallSeconds_ = seconds;
    }
}

void WebTransfer::SetMaxBodyBytes(std::int64_t bytes) {
    if (CanSetLimit("the body limit", bytes)) {
        maxBodyBytes_ = bytes;
    }
}

// Shared check of the numeric limits: the request must be unsent and the value not negative. Zero
// passes.
bool WebTransfer::CanSetLimit(std::string_view what, std::int64_t value) const {
    if (!CanConfigure(what)) {
        return false;
    }
    if (value < 0) {
        Debug::LogError(fmt::format("Web request to {}: {} {} is negative; keeping the one set before", url_,
                                    what, value));
        return false;
    }
    return true;
}

bool WebTransfer::CanConfigure(std::string_view what) const {
    if (phase_ == Phase::Created) {
        return true;
    }
    Debug::LogError(fmt::format("Web request to {}: {} cannot change once it was sent", url_, what));
    return false;
}

void WebTransfer::Send() {
    if (phase_ != Phase::Created) {
        Debug::LogError(fmt::format("Web request to {} was already sent or disposed", url_));
        return;
    }
    // Set before the checks, so a request that fails to start also ends as Done with an error and
    // cannot be sent again.
    phase_ = Phase::Running;
    if (!IsToken(method_)) {
        Debug::LogError(fmt::format("Web request to {}: '{}' is not a valid method", url_, method_));
        Complete(WebRequest::Result::ConnectionError, "Invalid method");
        return;
    }
    if (!Configure()) {
        Complete(WebRequest::Result::ConnectionError, "The transfer could not be set up");
        return;
    }
    // Recorded before Complete may run, because ReleaseHandle removes only transfers that were
    // really added.
    attached_ = WebRequests::Add(*this);
    if (!attached_) {
        Complete(WebRequest::Result::ConnectionError, "The transfer could not be started");
    }
}

// Copies the settings into a new easy handle. On false the handle may already exist; the caller's
// Complete frees it.
bool WebTransfer::Configure() {
    easy_ = curl_easy_init();
    if (easy_ == nullptr) {
        return false;
    }
    // Without the address or the protocol restriction the request must not go out, so these two
    // results are checked.
    if (curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str()) != CURLE_OK ||
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kAllowedProtocols) != CURLE_OK) {
        return false;
    }
    // Lets WebRequests find this object again from the easy handle when the transfer has finished.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds_));
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeoutMilliseconds_));
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(stallBytesPerSecond_));
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallSeconds_));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &WebTransfer::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &WebTransfer::OnHeaderLine);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    ConfigureMethod();
    headerList_ = BuildHeaderList();
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    return true;
}

// Picks libcurl's own mode for the method, since the mode also decides how the response is read.
// An upload takes precedence, so any method can carry a body.
void WebTransfer::ConfigureMethod() {
    if (upload_ || method_ == "POST") {
        static constexpr char kEmpty[] = "";
        // The size is given explicitly because the body may contain zero bytes, at which libcurl
        // would otherwise stop measuring.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(upload_ ? upload_->size() : 0));
        // The pointer must not be null even without data, or libcurl would ask a read callback for
        // the body.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, upload_ ? upload_->data() : kEmpty);
        // Setting the post fields makes the request a POST; this changes only the method word, so
        // a PUT still sends its body.
        if (method_ != "POST") {
            curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method_.c_str());
        }
    } else if (method_ == "HEAD") {
        // Tells libcurl that no body follows. With just the method word changed it would wait for
        // the bytes the headers declare.
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    } else if (method_ == "GET") {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method_.c_str());
    }
}

curl_slist* WebTransfer::BuildHeaderList() const {
    std::vector<std::string> lines;
    for (const auto& [name, value] : requestHeaders_) {
        // "Name;" is libcurl's way to send a header with an empty value; "Name:" would remove it.
        lines.push_back(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
    }
    bool sendsBody = upload_ || method_ == "POST";
    // Without this libcurl would label the body as a URL-encoded form.
    if (sendsBody && !GetRequestHeader(kContentType)) {
        lines.push_back(fmt::format("{}: {}", kContentType, kDefaultUploadType));
    }
    if (!GetRequestHeader("Expect")) {
        // Without this libcurl waits for "100 Continue" before sending a large body.
        lines.emplace_back("Expect:");
    }
    curl_slist* list = nullptr;
    for (const std::string& line : lines) {
        // The list copies each string, so the lines may go out of scope when this returns.
        list = curl_slist_append(list, line.c_str());
    }
    return list;
}

std::size_t WebTransfer::OnBody(char* bytes, std::size_t size, std::size_t count, void* self) {
    // An exception must not travel through libcurl's C code, so it is turned into a failed write.
    try {
        auto& transfer = *static_cast<WebTransfer*>(self);
        transfer.AppendBody(bytes, size * count);
        // Taking fewer bytes than offered makes libcurl end the transfer with a write error.
        return transfer.bodyLimitExceeded_ ? 0 : size * count;
    } catch (...) {
        return 0;  // libcurl ends the transfer with a write error
    }
}

void WebTransfer::AppendBody(const char* bytes, std::size_t count) {
    const auto held = static_cast<std::int64_t>(download_.text().size());
    // Compares with the room left, which is never negative because only chunks that fit are added.
    // With a limit of 10 and 8 held, a chunk of 2 is taken and one of 3 is refused whole; the 8
    // bytes stay.
    if (static_cast<std::int64_t>(count) > maxBodyBytes_ - held) {
        bodyLimitExceeded_ = true;
        return;
    }
    download_.Append(bytes, count);
}

std::size_t WebTransfer::OnHeaderLine(char* bytes, std::size_t size, std::size_t count, void* self) {
    try {
        static_cast<WebTransfer*>(self)->ReadHeaderLine({bytes, size * count});
        return size * count;
    } catch (...) {
        return 0;
    }
}

void WebTransfer::ReadHeaderLine(std::string_view line) {
    line = Trim(line);
    if (line.starts_with("HTTP/")) {
        // Each response (an interim "100 Continue" included) starts with its status line.
        statusLine_ = line;
        // Drops the headers of an interim response, so that only those of the last response
        // remain.
        responseHeaders_.clear();
        return;
    }
    // Splits at the first colon only, so "Date: 10:20" gives "Date" and "10:20". The blank line
    // that ends the headers has no colon and is ignored.
    std::size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
        responseHeaders_.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
}

void WebTransfer::Finish(CURLcode code) {
    // Read before Complete, which destroys the easy handle. It is read for failed transfers too,
    // as a response may have begun before the failure.
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &responseCode_);
    if (code != CURLE_OK) {
        Complete(
            IsDataError(code) ? WebRequest::Result::DataProcessingError : WebRequest::Result::ConnectionError,
            FailureDescription(code));
    } else if (responseCode_ >= 400) {
        // Statuses below 400 count as success, redirects included, since they are not followed.
        // The status line serves as the error text, for example "HTTP/1.1 404 Not Found".
        Complete(WebRequest::Result::ProtocolError,
                 statusLine_.empty() ? fmt::format("HTTP {}", responseCode_) : statusLine_);
    } else {
        Complete(WebRequest::Result::Success, {});
    }
}

std::string WebTransfer::FailureDescription(CURLcode code) const {
    // Checked first because libcurl knows this case only as a failed write and its text would not
    // name the limit.
    if (bodyLimitExceeded_) {
        return fmt::format("The response body is larger than the limit of {} bytes", maxBodyBytes_);
    }
    return errorBuffer_[0] != '\0' ? errorBuffer_ : curl_easy_strerror(code);
}

void WebTransfer::Abort() {
    // Does nothing before sending or after the end, so a late call cannot overwrite a result.
    if (phase_ == Phase::Running) {
        Complete(WebRequest::Result::ConnectionError, std::string(kAbortedText));
    }
}

// An unsent request also becomes Done, which blocks a later Send, while a finished one keeps its
// result and error.
void WebTransfer::Dispose() {
    if (phase_ == Phase::Running) {
        Abort();
    } else if (phase_ == Phase::Created) {
        Complete(WebRequest::Result::ConnectionError, std::string(kDisposedText));
    }
    // Freed only now that the handle is gone, because libcurl reads the upload straight from this
    // buffer.
    upload_.reset();
    download_.Release();
    responseHeaders_.clear();
}

// The one place that sets Done. The handle goes first, so a finished transfer no longer counts as
// active.
void WebTransfer::Complete(WebRequest::Result result, std::string error) {
    ReleaseHandle();
    result_ = result;
    error_ = std::move(error);
    phase_ = Phase::Done;
}

// The order is fixed: leave the multi handle, destroy the easy handle, then free the header list
// it refers to. The pointers are reset on the way, so a second call, as from the destructor after
// Complete, has no effect.
void WebTransfer::ReleaseHandle() {
    if (attached_) {
        WebRequests::Remove(*this);
        attached_ = false;
    }
    curl_easy_cleanup(std::exchange(easy_, nullptr));
    curl_slist_free_all(std::exchange(headerList_, nullptr));
}

}  // namespace engine
