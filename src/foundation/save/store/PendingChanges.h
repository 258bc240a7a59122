#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/foundation/save/records/CheckpointRecord.h"
#include "src/foundation/save/records/LevelRecord.h"
#include "src/foundation/save/records/ProgressEntry.h"
#include "src/foundation/save/records/ResourceRecord.h"
#include "src/foundation/save/records/TaskRecord.h"
#include "src/foundation/save/records/VariantRecord.h"

namespace brenloch {

class EncryptedValueStore;
struct ServerProfile;

// The changes the backend has not accepted yet, kept for the account whose session made them. Each record
// kind has a pending list per account, stored encrypted under the kind's key, the pending suffix and the
// account's mark (a digest of its session token), so signing in as another account leaves them where they
// are. A record waits there from its save until the backend accepts that very record; a profile that
// arrives for the account then keeps the pending records in place of its own copies (MergeInto).
class PendingChanges {
public:
    using Snapshots = std::vector<std::vector<ResourceRecord>>;

    explicit PendingChanges(const EncryptedValueStore& values);

    // The record replaces the account's pending record of its kind and identity (a progress entry's,
    // variant's, task's or checkpoint's id, a level record's level), or joins the list. Nothing is kept
    // without a session: a guest's changes go nowhere.
    template <class Record>
    void Keep(std::string_view session, const Record& record) const;
    // The backend accepted the record: the account's pending record of its identity leaves the list when it
    // is that record; a newer change of it stays.
    template <class Record>
    void Accept(std::string_view session, const Record& record) const;
    template <class Record>
    std::vector<Record> Records(std::string_view session) const;
    // The account's resource snapshots not accepted yet, oldest first (ResourceSynchronisation keeps them).
    Snapshots ResourceSnapshots(std::string_view session) const;

    // The server's lists with the account's pending records in place of the server's copies of them, and
    // the newest pending resource snapshot in place of its resource list. The server's task records are
    // marked synced (the backend has them); the pending ones are not.
    void MergeInto(ServerProfile& server, std::string_view session) const;

    // An older data folder kept one list of resource snapshots for whoever was signed in: the session
    // stored at the store's start takes it.
    void AdoptUnmarkedSnapshots(std::string_view session) const;

    // The key of an account's pending list of a kind (a record list's key or the resource upload path).
    static std::string Key(std::string_view kind, std::string_view session);

private:
    template <class Record>
    void StoreRecords(std::string_view session, const std::vector<Record>& list) const;

    const EncryptedValueStore& values_;
};

}  // namespace brenloch
