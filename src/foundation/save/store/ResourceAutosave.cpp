#include "src/foundation/save/store/ResourceAutosave.h"

#include <algorithm>

#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/ResourceSynchronisation.h"
#include "src/foundation/save/store/ProfileStore.h"
#include "src/foundation/save/store/RecordLists.h"
#include "src/foundation/save/store/SaveKeys.h"

namespace brenloch {

ResourceAutosave::ResourceAutosave(RecordLists& lists, ProfileStore& profile)
    : lists_(lists), profile_(profile) {}

void ResourceAutosave::UpsertResourceRecord(const ResourceRecord& record, bool alsoServer) {
    auto& list = lists_.GetResourceRecords();
    const auto found = std::find_if(list.rbegin(), list.rend(),
                                    [&record](const auto& stored) { return stored.id == record.id; });
    if (found == list.rend()) {
        list.push_back(record);
    } else {
        *found = record;
    }
    lastResourceId_ = record.id.value_or("");
    localDirty_ = true;
    serverDirty_ = serverDirty_ || alsoServer;
}

// The game may stop before the next period sends a change the backend should hear of: it waits among
// the pending snapshots, where the next start finds it. It stays due, so a game that goes on sends it.
void ResourceAutosave::Flush() {
    if (localDirty_ && lists_.hasResourceCache()) {
        StoreLocally();
    }
    if (serverDirty_ && !profile_.IsGuestMode() && !lists_.GetResourceRecords().empty()) {
        ResourceSynchronisation::KeepPending(lists_.GetResourceRecords(), SaveKeys::kResources);
    }
}

void ResourceAutosave::Tick(float deltaSeconds) {
    if (!localDirty_ && !serverDirty_) {
        return;
    }
    timer_ += deltaSeconds;
    if (timer_ < kPeriodSeconds) {
        return;
    }
    timer_ = 0.0f;
    if (localDirty_) {
        StoreLocally();
    }
    if (serverDirty_) {
        SendToServer();
    }
}

void ResourceAutosave::StoreLocally() {
    localDirty_ = false;
    lists_.StoreCachedResourceRecords();
}

// In guest mode the change is never sent; with an empty list it waits for the next period.
void ResourceAutosave::SendToServer() {
    if (profile_.IsGuestMode()) {
        serverDirty_ = false;
    } else if (!lists_.GetResourceRecords().empty()) {
        ResourceSynchronisation::Start(lists_.GetResourceRecords(),
                                       std::string(BackendProtocol::kResourceTicketPath),
                                       std::string(SaveKeys::kResources));
        serverDirty_ = false;
    }
}

}  // namespace brenloch
