#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async/Task.h"
#include "src/foundation/backend/ServerChange.h"
#include "src/foundation/save/records/ResourceRecord.h"

namespace brenloch {

// Sends resource snapshots to the backend. Snapshots wait in a pending list of the account signed in when
// they were taken, stored encrypted under PendingChanges::Key of the upload path and its session, from the
// start of their run until the backend accepts them; they go out under that account's session only. At
// most one run goes on at a time, so two runs never overwrite each other's pending list; a snapshot that
// arrives during a run waits for it (only the newest is kept) and starts the next run.
class ResourceSynchronisation {
public:
    static void Start(std::vector<ResourceRecord> snapshot, std::string ticketPath, std::string uploadPath);
    static bool running();
    // Adds the snapshot to the signed-in account's pending list without sending it: a change the backend has
    // not heard of when the game stops waits there for the next run.
    static void KeepPending(std::vector<ResourceRecord> snapshot, std::string_view uploadPath);
    // Whether snapshots of the signed-in account stored under the upload path still wait for the backend to
    // accept them: the backend's copy of the list is then older than the local one.
    static bool HasPending(std::string_view uploadPath);

    static constexpr int kPauseMilliseconds = 5000;

private:
    struct Request {
        std::vector<ResourceRecord> snapshot;
        std::string ticketPath;
        std::string uploadPath;
        std::string session;
    };

    static inline std::optional<Request> waiting_;
    static inline bool running_ = false;

    static void AppendPending(Request request);
    static engine::Task<void> RunWhileRequested(Request request);
    static engine::Task<void> Run(Request request);
    static engine::Task<bool> TrySend(const Request& request, const std::vector<ResourceRecord>& snapshot,
                                      std::vector<std::optional<ServerChange>>& changes);
};

}  // namespace brenloch
