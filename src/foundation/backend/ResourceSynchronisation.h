#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/async/Task.h"
#include "src/foundation/backend/ServerChange.h"
#include "src/foundation/save/records/ResourceRecord.h"

namespace brenloch {

// Sends resource snapshots to the backend. Snapshots wait in a pending list, stored encrypted under the
// upload path followed by the pending suffix, until the backend accepts them. At most one run goes on at a
// time, so two runs never overwrite each other's pending list; a snapshot that arrives during a run waits
// for it (only the newest is kept) and starts the next run.
class ResourceSynchronisation {
public:
    static void Start(std::vector<ResourceRecord> snapshot, std::string ticketPath, std::string uploadPath);
    static bool running();

    static constexpr int kPauseMilliseconds = 5000;

private:
    struct Request {
        std::vector<ResourceRecord> snapshot;
        std::string ticketPath;
        std::string uploadPath;
    };

    static inline std::optional<Request> waiting_;
    static inline bool running_ = false;

    static engine::Task<void> RunWhileRequested(Request request);
    static engine::Task<void> Run(Request request);
    static engine::Task<bool> TrySend(const Request& request, const std::vector<ResourceRecord>& snapshot,
                                      std::vector<std::optional<ServerChange>>& changes);
};

}  // namespace brenloch
