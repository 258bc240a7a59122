/*
 * Keeps the decoded profile next to the stored text it came from, and decodes again only when that
 * text differs. Writers go through StoreProfile, which leaves the cache alone: the next GetProfile
 * sees the new text and reloads. The token and guest-mode queries all start from GetProfile, so
 * they follow the stored profile rather than a copy of their own.
 */
#include "src/foundation/save/store/ProfileStore.h"

#include <fmt/format.h>

#include "platform/core/app/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/backend/ReplyFieldLimits.h"
#include "src/foundation/save/store/EncryptedValueStore.h"
#include "src/foundation/save/store/SaveKeys.h"

namespace brenloch {
namespace {

using engine::PlayerPrefs;

const std::string kProfileKey(SaveKeys::kProfile);
const std::string kGuestKey(SaveKeys::kGuest);

}  // namespace

ProfileStore::ProfileStore(const EncryptedValueStore& values) : values_(values) {}

std::optional<ProfileRecord> ProfileStore::GetProfile() {
    const std::string stored = PlayerPrefs::GetString(kProfileKey, "");
    if (stored.empty()) {
        // With nothing stored the cache must go too, or a removed profile would linger in memory.
        DropCache();
        return std::nullopt;
    }
    // An unset text cache compares unequal to any string, so the first call loads. A load that
    // gives no profile is remembered as well and not repeated for the same text.
    if (stored != profileTextCache_) {
        profileCache_ = values_.Load<std::optional<ProfileRecord>>(SaveKeys::kProfile, std::nullopt);
        profileTextCache_ = stored;
    }
    return profileCache_;
}

void ProfileStore::StoreProfile(const std::optional<ProfileRecord>& profile) {
    values_.Save(SaveKeys::kProfile, profile);
}

std::string ProfileStore::SessionToken() {
    const auto profile = GetProfile();
    return profile ? profile->sessionToken.value_or("") : std::string();
}

bool ProfileStore::IsGuestMode() {
    if (PlayerPrefs::GetInt(kGuestKey, 0) != 1) {
        return false;
    }
    const auto profile = GetProfile();
    // The flag alone is not enough: a profile with a non-empty token overrides it, while a missing
    // or empty token leaves guest mode on.
    return !profile || !profile->sessionToken || profile->sessionToken->empty();
}

// A session token left from an earlier sign-in would keep guest mode off, and every Play would check
// the refused session again: choosing to play as a guest lets that token go. The rest of the profile
// stays for a later sign-in.
void ProfileStore::SetGuestMode() {
    std::optional<ProfileRecord> profile = GetProfile();
    if (profile && profile->sessionToken) {
        profile->sessionToken.reset();
        StoreProfile(profile);
    }
    PlayerPrefs::SetInt(kGuestKey, 1);
    // Flushing last covers both the profile without its token and the flag.
    PlayerPrefs::Save();
}

void ProfileStore::ClearGuestMode() {
    if (PlayerPrefs::HasKey(kGuestKey)) {
        PlayerPrefs::DeleteKey(kGuestKey);
        PlayerPrefs::Save();
    }
}

void ProfileStore::DropUnsendableToken() {
    std::optional<ProfileRecord> profile = GetProfile();
    // This also returns early for a sendable token, so the profile is rewritten only when a token
    // is really dropped.
    if (!profile || !profile->sessionToken || ReplyFieldLimits::IsSendableToken(*profile->sessionToken)) {
        return;
    }
    engine::Debug::LogWarning(fmt::format(fmt::runtime(kUnsendableTokenText), profile->sessionToken->size()));
    profile->sessionToken.reset();
    StoreProfile(profile);
}

void ProfileStore::DropCache() {
    profileTextCache_.reset();
    profileCache_.reset();
}

}  // namespace brenloch
