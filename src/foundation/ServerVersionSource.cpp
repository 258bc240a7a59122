/*
 * Answers a version fetch with the web backend's version record, passed on unchanged.
 */
#include "foundation/ServerVersionSource.h"

#include "foundation/WebBackend.h"

namespace brenloch {

engine::Task<std::optional<VersionRecord>> ServerVersionSource::Fetch() {
    co_return co_await WebBackend::FetchVersionRecord();
}

}  // namespace brenloch
