/*
 * Downloads one bundle into a partial file and moves it to its cache name once size and hash match
 * the catalogue. The constructor sends the request, and Tick must then be called repeatedly: it
 * writes newly arrived bytes, enforces the time limit and, when the transfer ends, runs the final
 * checks. Every failure goes through Fail, which drops the partial file and stores the exception.
 * Once done_ is set, by success or failure, Tick does nothing more.
 */
#include "platform/content/BundleDownload.h"

#include <chrono>
#include <filesystem>
#include <limits>

#include "platform/content/BundleCache.h"
#include "platform/content/ContentError.h"
#include "platform/core/app/Debug.h"
#include "platform/core/app/LogExcerpt.h"
#include "platform/core/app/Settings.h"

namespace engine {
namespace {

constexpr const char* kServerSetting = "content_server_url";

std::string BundleUrl(const BundleEntry& bundle) {
    const auto server = Settings::current().Get(kServerSetting);
    if (!server || server->empty())
        throw ContentError(std::string("no content server address: the setting ") + kServerSetting + " (" +
                           Settings::VariableName(kServerSetting) + ") is not set");
    std::string base = *server;
    // Trailing slashes are dropped, however many there are, so exactly one stands between address
    // and file name.
    while (base.ends_with('/'))
        base.pop_back();
    return base + "/" + bundle.file;
}

int SettingAsInt(const Settings& settings, const char* key, int fallback) {
    // GetPositive is given the largest int as its upper bound, so that the cast cannot overflow.
    return static_cast<int>(settings.GetPositive(key, fallback, std::numeric_limits<int>::max()));
}

}  // namespace

int BundleDownload::TimeLimitSeconds() {
    return SettingAsInt(Settings::current(), kTimeLimitSetting, kDefaultTimeLimitSeconds);
}

// A ContentError from Start does not leave the constructor: the object is then created already
// done, with its error set.
BundleDownload::BundleDownload(BundleEntry bundle) : bundle_(std::move(bundle)) {
    try {
        Start();
    } catch (const ContentError& error) {
        Fail(error.what());
    }
}

BundleDownload::~BundleDownload() {
    // Abandoned midway: the partial file must not stay behind. After success it has been renamed,
    // and after a failure Fail has removed it.
    if (!done_)
        DiscardPartialFile();
}

void BundleDownload::Start() {
    url_ = BundleUrl(bundle_);
    std::error_code error;
    // The error is not checked here: if the folder could not be made, opening the partial file in
    // it fails next and gives the reason.
    std::filesystem::create_directories(BundleCache::Folder(), error);
    try {
        partial_.emplace(BundleCache::PartialPathOf(bundle_), "the partial download",
                         OutputFile::Kind::Growing);
    } catch (const OutputFile::Error& error) {
        throw ContentError(error.what());
    }
    SendRequest();
}

void BundleDownload::SendRequest() {
    const Settings& settings = Settings::current();
    request_ = std::make_unique<WebRequest>(url_);
    request_->SetConnectTimeout(SettingAsInt(settings, kConnectTimeoutSetting, kDefaultConnectTimeoutMs));
    request_->SetStallLimit(SettingAsInt(settings, kStallRateSetting, kDefaultStallBytesPerSecond),
                            SettingAsInt(settings, kStallTimeSetting, kDefaultStallSeconds));
    // The time limit is the download's own, judged on one clock in Tick; the transfer's time-out is only a
    // backstop for frames that stop coming, well after it, so the two never decide the same moment.
    request_->SetTimeout(TimeLimitSeconds() + kTransferTimeoutMarginSeconds);
    // Taken before sending, so connecting counts towards the time limit.
    sent_ = std::chrono::steady_clock::now();
    // More than the catalogue's size is wrong anyway; stopping there keeps a stray body out of memory.
    request_->SetMaxBodyBytes(bundle_.size);
    request_->SendWebRequest();
}

DownloadStatus BundleDownload::status() const {
    // isDone here means success only: a failed download has done_ set but reports false.
    return {.totalBytes = bundle_.size, .downloadedBytes = written_, .isDone = done_ && error_ == nullptr};
}

void BundleDownload::Tick() {
    if (done_)
        return;
    // The end of the transfer is checked before the clock, so a file that arrived completely is
    // accepted even if the limit passed since the last Tick.
    if (request_->isDone())
        Finish();
    else if (TookTooLong())
        FailAtTheTimeLimit();
    else
        WriteArrivedBytes();
}

void BundleDownload::WriteArrivedBytes() {
    const std::string& body = request_->downloadHandler().text();
    // The body holds everything received so far, and written_ marks how much of it is on disk.
    // With 1000 bytes written and 1500 received, the last 500 are appended.
    if (static_cast<std::int64_t>(body.size()) <= written_)
        return;
    const std::string_view arrived = std::string_view(body).substr(static_cast<std::size_t>(written_));
    try {
        partial_->Write(arrived);
    } catch (const OutputFile::Error& error) {
        Fail(error.what());
        return;
    }
    // The hash takes the same bytes in the same order as the file, and only after they were
    // written, so it never has to read the file back.
    hash_.Update(arrived);
    written_ = static_cast<std::int64_t>(body.size());
}

// Why the server's answer is not the file, judged by its status alone: whatever the body, a
// redirect or an error status is reported as what it is.
std::optional<std::string> BundleDownload::RefusalOf() const {
    const long status = request_->responseCode();
    // Status 0 means no answer came; that is no refusal, and Finish judges it by the transfer's
    // result.
    if (status == 0 || status == 200)
        return std::nullopt;
    if (status >= 300 && status < 400) {
        const auto location = request_->GetResponseHeader("Location");
        return "the server redirected it (status " + std::to_string(status) + ") to '" +
               LogExcerpt::Of(location.value_or("")) + "', and downloads do not follow redirects";
    }
    if (status >= 400) {
        // A protocol error's text is the status line; a body beyond the limit ended the transfer first.
        const bool statusLine = request_->result() == WebRequest::Result::ProtocolError;
        return "the server refused it (" +
               (statusLine ? request_->error() : "status " + std::to_string(status)) + ")";
    }
    // Reached by statuses such as 206, whose body would be only a part of the file.
    return "the server answered with status " + std::to_string(status) + " instead of the file";
}

// The checks run from the most telling reason to the least, so the message names the cause and not
// a consequence: a refusal, then an oversized body, then a broken transfer, and last a mismatch in
// size or hash.
void BundleDownload::Finish() {
    if (const auto refusal = RefusalOf()) {
        Fail(*refusal);
        return;
    }
    if (request_->bodyLimitExceeded()) {
        Fail("the server sent more than the catalogue's " + std::to_string(bundle_.size) + " bytes");
        return;
    }
    if (request_->result() != WebRequest::Result::Success) {
        // The transfer's own backstop time-out may have ended it; past the limit, that is reported
        // as the time limit.
        if (TookTooLong())
            FailAtTheTimeLimit();
        else
            Fail("the transfer broke off (" + request_->error() + ")");
        return;
    }
    // Picks up what arrived since the last Tick. A failed write calls Fail inside, which the check
    // of done_ catches before the bundle is verified.
    WriteArrivedBytes();
    if (done_)
        return;
    if (const auto mismatch = bundle_.MismatchOf(written_, hash_.HexDigest())) {
        Fail(*mismatch);
        return;
    }
    try {
        partial_->Commit();
    } catch (const OutputFile::Error& error) {
        Fail(error.what());
        return;
    }
    // The output file object is let go before its file is renamed.
    partial_.reset();
    std::error_code error;
    // The bundle's own name is taken only now, after verification, so an interrupted download is
    // not found under it.
    std::filesystem::rename(BundleCache::PartialPathOf(bundle_), BundleCache::PathOf(bundle_), error);
    if (error) {
        Fail("cannot store it in the cache: " + error.message());
        return;
    }
    request_->Dispose();
    done_ = true;
    Debug::Log("Content bundle downloaded and verified: '" + bundle_.name + "', " + std::to_string(written_) +
               " bytes from " + url_);
}

bool BundleDownload::TookTooLong() const {
    // The steady clock is immune to changes of the system time. The limit is inclusive: with 60
    // seconds set, exactly 60 is too long.
    return std::chrono::steady_clock::now() - sent_ >= std::chrono::seconds(TimeLimitSeconds());
}

void BundleDownload::FailAtTheTimeLimit() {
    Fail("it took longer than the download time limit of " + std::to_string(TimeLimitSeconds()) +
         " s (setting " + kTimeLimitSetting + ")");
}

void BundleDownload::Fail(const std::string& reason) {
    // There is no request yet when Start failed before sending, and url_ is still empty when the
    // server address was missing; both are allowed for here.
    if (request_ != nullptr)
        request_->Dispose();
    DiscardPartialFile();
    done_ = true;
    const std::string message = "content bundle '" + bundle_.name + "' could not be downloaded" +
                                (url_.empty() ? "" : " from " + url_) + ": " + reason;
    Debug::LogWarning(message);
    error_ = std::make_exception_ptr(ContentError(message));
}

void BundleDownload::DiscardPartialFile() {
    // The file object goes first, then whatever is left under the partial name. A file that is
    // already gone is no error.
    partial_.reset();
    std::error_code error;
    // The destructor calls this, and an exception leaving it would end the program.
    try {
        std::filesystem::remove(BundleCache::PartialPathOf(bundle_), error);
    } catch (const ContentError&) {
        // No data folder: nothing was written.
    }
}

}  // namespace engine
