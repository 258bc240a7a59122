#pragma once

#include <optional>
#include <string>

#include "src/foundation/save/records/ProfileRecord.h"

namespace brenloch {

class EncryptedValueStore;

// The player's profile under its key, read again only when its stored text changes, and guest mode.
class ProfileStore {
public:
    explicit ProfileStore(const EncryptedValueStore& values);

    std::optional<ProfileRecord> GetProfile();
    void StoreProfile(const std::optional<ProfileRecord>& profile);
    // Guest mode holds while the guest flag is set and no profile has a session token.
    bool IsGuestMode();
    void SetGuestMode();
    void ClearGuestMode();
    // The cached profile is read again at the next GetProfile.
    void DropCache();

private:
    const EncryptedValueStore& values_;
    std::optional<std::string> profileTextCache_;
    std::optional<ProfileRecord> profileCache_;
};

}  // namespace brenloch
