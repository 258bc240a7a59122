/*
 * Fetches a version record and returns it only when its version is higher than the installed one.
 * The other outcomes, a failed fetch included, come back as none, so the caller needs no error
 * handling for the fetch.
 */
#include "src/foundation/version/VersionChecker.h"

#include <exception>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/app/LogExcerpt.h"
#include "src/foundation/version/VersionNumber.h"

namespace brenloch {

VersionChecker::VersionChecker(std::shared_ptr<IVersionSource> source, std::string installedVersion)
    : source(std::move(source)), installedVersion(std::move(installedVersion)) {}

engine::Task<std::optional<VersionRecord>> VersionChecker::FetchLogged() {
    try {
        // The await has to stay inside the try, since the fetch's exception is rethrown here.
        co_return co_await source->Fetch();
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
    co_return std::nullopt;
}

engine::Task<std::optional<VersionRecord>> VersionChecker::CheckAsync() {
    std::optional<VersionRecord> record = co_await FetchLogged();
    // A missing or blank version is sorted out before the comparison and so gives no warning.
    if (!record || !record->version || VersionNumber::IsBlank(*record->version)) {
        co_return std::nullopt;
    }
    const std::optional<int> comparison = VersionNumber::TryCompare(*record->version, installedVersion);
    if (!comparison) {
        engine::Debug::LogWarning(std::string(kUnparseablePrefix) + engine::LogExcerpt::Of(*record->version) +
                                  std::string(kUnparseableMiddle) + installedVersion +
                                  std::string(kUnparseableClosing));
        co_return std::nullopt;
    }
    // Version 1.10 against an installed 1.9 compares as 1 and is returned; an equal or older
    // version is not.
    if (*comparison > 0)
        co_return record;
    co_return std::nullopt;
}

}  // namespace brenloch
