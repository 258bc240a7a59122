#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/async/Task.h"
#include "src/foundation/version/IVersionSource.h"
#include "src/foundation/version/VersionRecord.h"

namespace brenloch {

// Fetches the current version and tells whether it is newer than the installed one.
class VersionChecker {
public:
    static constexpr std::string_view kUnparseablePrefix = "Cannot compare the backend's version '";
    static constexpr std::string_view kUnparseableMiddle = "' with the installed version '";
    static constexpr std::string_view kUnparseableClosing = "'; going on without an update.";

    VersionChecker(std::shared_ptr<IVersionSource> source, std::string installedVersion);

    // The record when the source names a newer version; none otherwise, on a failed fetch (logged) and on
    // a version that cannot be compared (a warning).
    engine::Task<std::optional<VersionRecord>> CheckAsync();

    std::shared_ptr<IVersionSource> source;
    std::string installedVersion;

private:
    engine::Task<std::optional<VersionRecord>> FetchLogged();
};

}  // namespace brenloch
