/*
 * Forwards the public request interface to the WebTransfer it owns, which holds all state and
 * enforces the order of configuring, sending and finishing. Only the content type shortcut, the
 * byte views and the progress figures are worked out here.
 */
#include "platform/net/WebRequest.h"

#include <algorithm>

#include "platform/net/WebTransfer.h"

namespace engine {

// The transfer lives on the heap, so the address it registers with libcurl stays the same for its
// whole life.
WebRequest::WebRequest(std::string url, std::string method)
    : transfer_(std::make_unique<WebTransfer>(std::move(url), std::move(method))) {}

// Defined where WebTransfer is complete; its destructor detaches a transfer that is still running.
WebRequest::~WebRequest() = default;

const std::string& WebRequest::url() const {
    return transfer_->url();
}
const std::string& WebRequest::method() const {
    return transfer_->method();
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    transfer_->SetRequestHeader(name, value);
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    return transfer_->GetRequestHeader(name);
}

void WebRequest::SetContentType(std::string_view contentType) {
    transfer_->SetRequestHeader("Content-Type", contentType);
}

void WebRequest::SetUploadData(std::span<const std::uint8_t> bytes) {
    // Only the view's type changes here; the transfer makes its own copy of the bytes.
    transfer_->SetUploadData({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void WebRequest::SetUploadText(std::string_view text) {
    transfer_->SetUploadData(text);
}
void WebRequest::SetTimeout(int seconds) {
    transfer_->SetTimeout(seconds);
}
int WebRequest::timeout() const {
    return transfer_->timeout();
}
void WebRequest::SetConnectTimeout(int milliseconds) {
    transfer_->SetConnectTimeout(milliseconds);
}
void WebRequest::SetStallLimit(int bytesPerSecond, int seconds) {
    transfer_->SetStallLimit(bytesPerSecond, seconds);
}
void WebRequest::SetMaxBodyBytes(std::int64_t bytes) {
    transfer_->SetMaxBodyBytes(bytes);
}
std::int64_t WebRequest::maxBodyBytes() const {
    return transfer_->maxBodyBytes();
}
bool WebRequest::bodyLimitExceeded() const {
    return transfer_->bodyLimitExceeded();
}

void WebRequest::SendWebRequest() {
    transfer_->Send();
}
void WebRequest::Abort() {
    transfer_->Abort();
}
void WebRequest::Dispose() {
    transfer_->Dispose();
}

bool WebRequest::isDone() const {
    return transfer_->isDone();
}
WebRequest::Result WebRequest::result() const {
    return transfer_->result();
}
long WebRequest::responseCode() const {
    return transfer_->responseCode();
}
const std::string& WebRequest::error() const {
    return transfer_->error();
}
const DownloadHandler& WebRequest::downloadHandler() const {
    return transfer_->downloadHandler();
}

std::int64_t WebRequest::downloadedBytes() const {
    // Reads the size of the buffer itself, so it falls back to 0 once Dispose has released the
    // body.
    return static_cast<std::int64_t>(transfer_->downloadHandler().text().size());
}

std::int64_t WebRequest::expectedContentLength() const {
    return transfer_->expectedContentLength();
}

// Success counts as 1 even when no size was declared. Otherwise 500 of 2000 declared bytes give
// 0.25, and a failed request keeps the fraction it had reached.
float WebRequest::downloadProgress() const {
    if (isDone() && result() == Result::Success)
        return 1.0f;
    const std::int64_t expected = expectedContentLength();
    // Covers an unknown size (-1) and a declared size of 0, which would otherwise be a division by
    // zero.
    if (expected <= 0)
        return 0.0f;
    return static_cast<float>(
        std::min(1.0, static_cast<double>(downloadedBytes()) / static_cast<double>(expected)));
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    return transfer_->GetResponseHeader(name);
}

}  // namespace engine
