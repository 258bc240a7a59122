#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/content/BundleEntry.h"
#include "platform/content/DownloadStatus.h"
#include "platform/content/Sha256.h"
#include "platform/core/assets/OutputFile.h"
#include "platform/net/WebRequest.h"

namespace engine {

// Fetches one remote bundle from the content server (setting content_server_url + "/" + file) into
// the cache. The bytes go to the partial file as they arrive and are hashed on the way; when the
// transfer ends with exactly the catalogue's size and hash, the partial file becomes the cached
// bundle. A refusal or redirect, a broken, stalled or short transfer, extra bytes or a wrong hash
// discard the partial file and end the download with a ContentError. Moved on by Tick, once per frame
// on the main thread.
//
// The transfer gives up when connecting takes longer than the connect time-out, as stalled when fewer
// than the stall rate's bytes a second arrive for the stall time, and when the whole download takes
// longer than the time limit, however steadily it drips; each is a setting. A download still under way
// or broken off once the time limit has passed ends with the time limit as its reason, whatever the
// transfer says.
class BundleDownload {
public:
    static constexpr const char* kConnectTimeoutSetting = "download_connect_timeout_ms";
    static constexpr const char* kStallRateSetting = "download_stall_bytes_per_second";
    static constexpr const char* kStallTimeSetting = "download_stall_seconds";
    static constexpr const char* kTimeLimitSetting = "download_time_limit_seconds";
    static constexpr int kDefaultConnectTimeoutMs = 10000;
    static constexpr int kDefaultStallBytesPerSecond = 1024;
    static constexpr int kDefaultStallSeconds = 30;
    // Ample for the bundles' sizes on any working line, short enough that a run waiting on a drip
    // goes on within a minute.
    static constexpr int kDefaultTimeLimitSeconds = 60;
    // How much later than the time limit the transfer itself gives up, for frames that stop coming.
    static constexpr int kTransferTimeoutMarginSeconds = 5;

    // The time limit of a whole download, from the current settings.
    static int TimeLimitSeconds();

    explicit BundleDownload(BundleEntry bundle);
    ~BundleDownload();
    BundleDownload(const BundleDownload&) = delete;
    BundleDownload& operator=(const BundleDownload&) = delete;

    void Tick();

    const BundleEntry& bundle() const { return bundle_; }
    bool isDone() const { return done_; }
    // The ContentError of a failed download; nullptr while it runs and after success.
    std::exception_ptr error() const { return error_; }
    DownloadStatus status() const;

private:
    void Start();
    void SendRequest();
    std::optional<std::string> RefusalOf() const;
    void WriteArrivedBytes();
    void Finish();
    // Whether the whole time limit has passed since the request went out.
    bool TookTooLong() const;
    void FailAtTheTimeLimit();
    void Fail(const std::string& reason);
    void DiscardPartialFile();

    BundleEntry bundle_;
    std::string url_;
    std::unique_ptr<WebRequest> request_;
    std::optional<OutputFile> partial_;
    Sha256 hash_;
    std::int64_t written_ = 0;
    std::chrono::steady_clock::time_point sent_;
    bool done_ = false;
    std::exception_ptr error_;
};

}  // namespace engine
