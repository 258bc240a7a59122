#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "src/foundation/save/records/ProfileRecord.h"

namespace brenloch {

class EncryptedValueStore;

// The player's profile under its key, read again only when its stored text changes, and guest mode.
class ProfileStore {
public:
    explicit ProfileStore(const EncryptedValueStore& values);

    std::optional<ProfileRecord> GetProfile();
    void StoreProfile(const std::optional<ProfileRecord>& profile);
    // The stored profile's session token; empty when no one is signed in.
    std::string SessionToken();
    // Guest mode holds while the guest flag is set and no profile has a session token.
    bool IsGuestMode();
    void SetGuestMode();
    void ClearGuestMode();
    // A stored session token no request can carry (left by a reply the client once took whole) would
    // fail every signed request: it is dropped with a warning, and the rest of the profile stays.
    void DropUnsendableToken();
    // The cached profile is read again at the next GetProfile.
    void DropCache();

    static constexpr std::string_view kUnsendableTokenText =
        "The stored session token ({} bytes) cannot be sent in a request; it is dropped, and the player "
        "signs in again.";

private:
    const EncryptedValueStore& values_;
    std::optional<std::string> profileTextCache_;
    std::optional<ProfileRecord> profileCache_;
};

}  // namespace brenloch
