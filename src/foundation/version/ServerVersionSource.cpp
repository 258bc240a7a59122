/*
 * Hands on the web backend's version record without checking or changing it.
 */
#include "src/foundation/version/ServerVersionSource.h"

#include "src/foundation/backend/WebBackend.h"

namespace brenloch {

engine::Task<std::optional<VersionRecord>> ServerVersionSource::Fetch() {
    co_return co_await WebBackend::FetchVersionRecord();
}

}  // namespace brenloch
