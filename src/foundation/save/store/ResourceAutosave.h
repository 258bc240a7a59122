#pragma once

#include <string>

namespace brenloch {

class ProfileStore;
class RecordLists;
struct ResourceRecord;

// Changes to the resource list are made in memory; every autosave period the changed list is stored and,
// when the backend should hear of the change, sent to it (never in guest mode).
class ResourceAutosave {
public:
    static constexpr float kPeriodSeconds = 5.0f;

    ResourceAutosave(RecordLists& lists, ProfileStore& profile);

    void UpsertResourceRecord(const ResourceRecord& record, bool alsoServer);
    // Stores the list now when it has changed, and keeps a change not sent yet among the pending snapshots.
    void Flush();
    void Tick(float deltaSeconds);
    // The id of the resource changed last; empty before the first change.
    const std::string& lastResourceId() const { return lastResourceId_; }

private:
    void StoreLocally();
    void SendToServer();

    RecordLists& lists_;
    ProfileStore& profile_;
    std::string lastResourceId_;
    float timer_ = 0.0f;
    bool localDirty_ = false;
    bool serverDirty_ = false;
};

}  // namespace brenloch
