#include "src/foundation/backend/ResourceSynchronisation.h"

#include <chrono>

#include "src/foundation/backend/UploadEnvelope.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/store/PendingChanges.h"

namespace brenloch {
namespace {

engine::Task<void> Pause() {
    co_await engine::Delay(ResourceSynchronisation::kPauseMilliseconds);
}

std::vector<std::vector<ResourceRecord>> LoadPending(const std::string& key) {
    return SaveStore::Load(key, std::vector<std::vector<ResourceRecord>>{});
}

}  // namespace

bool ResourceSynchronisation::running() {
    return running_;
}

// Nothing is kept without a session: a guest's resources go nowhere.
void ResourceSynchronisation::KeepPending(std::vector<ResourceRecord> snapshot, std::string_view uploadPath) {
    AppendPending(Request{std::move(snapshot), {}, std::string(uploadPath), WebBackend::GetSessionToken()});
}

void ResourceSynchronisation::AppendPending(Request request) {
    if (request.session.empty()) {
        return;
    }
    const std::string key = PendingChanges::Key(request.uploadPath, request.session);
    auto pending = LoadPending(key);
    pending.push_back(std::move(request.snapshot));
    SaveStore::Save(key, pending);
}

bool ResourceSynchronisation::HasPending(std::string_view uploadPath) {
    return !LoadPending(PendingChanges::Key(uploadPath, WebBackend::GetSessionToken())).empty();
}

void ResourceSynchronisation::Start(std::vector<ResourceRecord> snapshot, std::string ticketPath,
                                    std::string uploadPath) {
    Request request{std::move(snapshot), std::move(ticketPath), std::move(uploadPath),
                    WebBackend::GetSessionToken()};
    if (running_) {
        // A newer snapshot of the same account supersedes the waiting one; another account's waits in its
        // pending list.
        if (waiting_ && waiting_->session != request.session) {
            AppendPending(std::move(*waiting_));
        }
        waiting_ = std::move(request);
        return;
    }
    RunWhileRequested(std::move(request)).Forget();
}

engine::Task<void> ResourceSynchronisation::RunWhileRequested(Request request) {
    // Also ends the run when a world reset destroys this frame mid-way, so the next snapshot starts a
    // run of its own instead of waiting for one that will never finish.
    struct RunningFlag {
        RunningFlag() { running_ = true; }
        ~RunningFlag() {
            running_ = false;
            waiting_.reset();
        }
    } const flag;
    for (;;) {
        try {
            co_await Run(std::move(request));
        } catch (const std::exception& error) {
            engine::Debug::LogException(std::string("Resource synchronisation failed: ") + error.what());
        }
        if (!waiting_) {
            break;
        }
        request = std::move(*waiting_);
        waiting_.reset();
    }
}

// One pass over the pending snapshots, 5 s apart. The pending list is stored with the new snapshot
// before the first request, so a game that stops during the run still has it; a snapshot the backend
// accepts leaves it at once, so that the list names only what the backend has not taken.
engine::Task<void> ResourceSynchronisation::Run(Request request) {
    const std::string pendingKey = PendingChanges::Key(request.uploadPath, request.session);
    auto pending = LoadPending(pendingKey);
    pending.push_back(std::move(request.snapshot));
    SaveStore::Save(pendingKey, pending);
    std::vector<bool> sent(pending.size(), false);
    const auto storeUnsent = [&] {
        std::vector<std::vector<ResourceRecord>> unsent;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            if (!sent[i]) {
                unsent.push_back(pending[i]);
            }
        }
        SaveStore::Save(pendingKey, unsent);
    };
    std::vector<std::optional<ServerChange>> changes;
    std::exception_ptr error;
    try {
        for (std::size_t i = 0; i < pending.size(); ++i) {
            sent[i] = co_await TrySend(request, pending[i], changes);
            if (sent[i]) {
                storeUnsent();
            }
            co_await Pause();
        }
    } catch (...) {
        error = std::current_exception();
    }
    storeUnsent();
    if (error) {
        std::rethrow_exception(error);
    }
}

// A ticket first; the changes it reports are applied. The snapshot is held back while the backend's
// changes touch the resource changed last, since sending it would undo the backend's change.
engine::Task<bool> ResourceSynchronisation::TrySend(const Request& request,
                                                    const std::vector<ResourceRecord>& snapshot,
                                                    std::vector<std::optional<ServerChange>>& changes) {
    const std::optional<SyncReply> reply =
        co_await WebBackend::PostAndParseFor(request.session, request.ticketPath, nullptr);
    if (!reply) {
        co_return false;
    }
    if (reply->changes && !reply->changes->empty()) {
        for (const ServerChange& change :
             WebBackend::ParseReply<std::vector<ServerChange>>(*reply->changes, request.ticketPath)) {
            changes.push_back(SaveStore::ApplyServerChange(change));
        }
    }
    if (SaveStore::ServerChangedLastResource(changes)) {
        co_return false;
    }
    // A named envelope: GCC 12 mis-copies braced temporaries passed to coroutines.
    UploadEnvelope<std::vector<ResourceRecord>> envelope{reply->ticket, snapshot};
    const RequestResult result =
        co_await WebBackend::SendSignedFor(request.session, std::move(envelope), request.uploadPath);
    co_return result.success;
}

}  // namespace brenloch
