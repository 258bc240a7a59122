#pragma once

#include <cstdint>
#include <exception>
#include <fstream>
#include <memory>
#include <string>

#include "platform/content/BundleEntry.h"
#include "platform/content/DownloadStatus.h"
#include "platform/content/Sha256.h"
#include "platform/net/WebRequest.h"

namespace engine {

// Fetches one remote bundle from the content server (setting content_server_url + "/" + file) into
// the cache. The bytes go to the partial file as they arrive and are hashed on the way; when the
// transfer ends with exactly the catalogue's size and hash, the partial file becomes the cached
// bundle. A refusal, a broken or short transfer, extra bytes or a wrong hash discard the partial file
// and end the download with a ContentError. Moved on by Tick, once per frame on the main thread.
class BundleDownload {
public:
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
    void WriteArrivedBytes();
    void Finish();
    void Fail(const std::string& reason);
    void DiscardPartialFile();

    BundleEntry bundle_;
    std::string url_;
    std::unique_ptr<WebRequest> request_;
    std::ofstream partial_;
    Sha256 hash_;
    std::int64_t written_ = 0;
    bool done_ = false;
    std::exception_ptr error_;
};

}  // namespace engine
