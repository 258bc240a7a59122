/*
 * Checks the profile side of SaveStore: saving a profile with all its lists, guest mode, wiping,
 * and the refusal to start with broken settings. SaveAll is the main way in, storing the profile
 * and spreading the lists of its server profile over the separate caches and keys. Guest mode
 * depends on two things together, the guest flag and the lack of a session token, so tests change
 * one and watch the other. Most tests share the sandbox fixture; the settings test builds its own
 * world for every row, since it has to break the configuration and mend it again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/app/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/settings/GameSettings.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using engine::PlayerPrefs;

// The server profile is present but has no lists set; tests fill in the ones they need. The token
// may be absent or empty, which are different values but both count as no session.
ProfileRecord ProfileWithToken(std::optional<std::string> token) {
    ProfileRecord profile;
    profile.sessionToken = std::move(token);
    profile.secondValue = "account";
    profile.serverProfile = ServerProfile{};
    return profile;
}

class SaveStoreProfileTest : public ::testing::Test {
protected:
    test::SaveStoreSandbox sandbox_;
};

TEST_F(SaveStoreProfileTest, GuestModeHoldsOnlyWithoutASessionToken) {
    EXPECT_FALSE(SaveStore::IsGuestMode());
    SaveStore::SetGuestMode();
    EXPECT_TRUE(SaveStore::IsGuestMode());
    // An empty token does not end guest mode, while the non-empty one below does, even before
    // ClearGuestMode is called.
    SaveStore::SaveAll(ProfileWithToken(""));
    EXPECT_TRUE(SaveStore::IsGuestMode());
    SaveStore::SaveAll(ProfileWithToken("token"));
    EXPECT_FALSE(SaveStore::IsGuestMode());
    SaveStore::ClearGuestMode();
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string(SaveKeys::kGuest)));
}

TEST_F(SaveStoreProfileTest, ChoosingGuestModeLetsAStoredSessionTokenGoAndKeepsTheProfile) {
    SaveStore::SaveAll(ProfileWithToken("stale"));
    SaveStore::SetGuestMode();
    EXPECT_TRUE(SaveStore::IsGuestMode());
    const std::optional<ProfileRecord> kept = SaveStore::GetProfile();
    ASSERT_TRUE(kept);
    // Only the token goes; the profile must still be readable. Were the token kept, IsGuestMode
    // would answer false right after guest mode was chosen.
    EXPECT_FALSE(kept->sessionToken);
}

TEST_F(SaveStoreProfileTest, ProfileIsReadBackAndAnUndecryptableOneIsNone) {
    EXPECT_FALSE(SaveStore::GetProfile());
    SaveStore::SaveAll(ProfileWithToken("token"));
    EXPECT_EQ(SaveStore::GetProfile(), ProfileWithToken("token"));
    // Overwrites the encrypted profile with plain text. Reading it must give no profile and not
    // throw, and SetGuestMode, which has to drop the token of a stored profile, must cope with it
    // as well.
    PlayerPrefs::SetString(std::string(SaveKeys::kProfile), "garbage");
    EXPECT_FALSE(SaveStore::GetProfile());
    SaveStore::SetGuestMode();
    EXPECT_TRUE(SaveStore::IsGuestMode());
}

TEST_F(SaveStoreProfileTest, SaveAllStoresEveryListAndFlagsTheCurrentCheckpoint) {
    ProfileRecord profile = ProfileWithToken("token");
    // A reference into `profile`, so the lists assigned through it are part of what SaveAll
    // receives below. The task list is left unset on purpose.
    ServerProfile& server = *profile.serverProfile;
    server.resourceRecords = std::vector<ResourceRecord>{{"coins", nullptr, 3.0f}};
    server.levelRecords = std::vector<LevelRecord>{{nullptr, 1, 1}};
    server.variantRecords = std::vector<VariantRecord>{{"red", true, true}};
    // The flag arrives on "two", but "four" has the highest reached level, so SaveAll has to move
    // it there.
    server.checkpoints = std::vector<CheckpointRecord>{
        {1, "s", "one", {}, true, false}, {4, "s", "four", {}, true, false}, {2, "s", "two", {}, true, true}};
    server.progressEntries = std::vector<ProgressEntry>{{"goal", true}};
    // Puts a stale entry into the cache, which SaveAll must replace: the comparison below fails if
    // "old" survives.
    SaveStore::GetProgressEntries().push_back({"old", true});
    SaveStore::SaveAll(profile);

    EXPECT_EQ(SaveStore::GetResourceRecords(), *server.resourceRecords);
    EXPECT_EQ(SaveStore::GetLevelRecords(), *server.levelRecords);
    EXPECT_EQ(SaveStore::GetVariantRecords(), *server.variantRecords);
    EXPECT_EQ(SaveStore::GetProgressEntries(), *server.progressEntries);
    const auto checkpoints = SaveStore::GetCheckpoints();
    ASSERT_EQ(checkpoints.size(), 3u);
    EXPECT_FALSE(checkpoints[0].current);
    EXPECT_TRUE(checkpoints[1].current);
    EXPECT_FALSE(checkpoints[2].current);
    // The absent task list is stored as an empty list.
    ASSERT_TRUE(PlayerPrefs::HasKey(std::string(SaveKeys::kTasks)));
    EXPECT_EQ(SaveStore::Decrypt(PlayerPrefs::GetString(std::string(SaveKeys::kTasks))), "[]");
}

TEST_F(SaveStoreProfileTest, SaveAllOfNoProfileStoresNull) {
    SaveStore::SaveAll(std::nullopt);
    // Saving no profile still writes the key, with an encrypted JSON null, and GetProfile reads
    // that as none.
    EXPECT_EQ(SaveStore::Decrypt(PlayerPrefs::GetString(std::string(SaveKeys::kProfile))), "null");
    EXPECT_FALSE(SaveStore::GetProfile());
}

// Uses no fixture, because every row needs its own world and sandbox, with settings that are
// broken after the sandbox has been set up.
TEST(SaveStoreSettings, AStoreThatCannotStartForItsSettingsEndsTheRunWithStatusOne) {
    struct Row {
        const char* name;
        const char* setting;
        nlohmann::json value;
        const char* reason;
    };
    // A null value means that the setting is removed; any other value replaces it. "short" has
    // five bytes, which is none of the accepted key lengths.
    const Row rows[] = {
        {"no key", GameSettings::kSaveKeySetting, nullptr, "Missing required setting 'save_key'"},
        {"a short key", GameSettings::kSaveKeySetting, "short", "AES key must be 16, 24 or 32 bytes"},
        {"no vector", GameSettings::kSaveIvSetting, nullptr, "Missing required setting 'save_iv'"},
        {"no template", "check_template_3", nullptr, "Missing required setting 'check_template_3'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::EngineWorld world;
        test::SaveStoreSandbox sandbox;
        // Starts from a complete set of settings, so the one changed for the row is the sole
        // reason for the failure. The braces give a JSON object because each inner pair begins
        // with a string.
        nlohmann::json settings{{GameSettings::kSaveKeySetting, test::SaveStoreSandbox::kKey},
                                {GameSettings::kSaveIvSetting, test::SaveStoreSandbox::kIv}};
        for (int level = 1; level <= 8; ++level)
            settings["check_template_" + std::to_string(level)] =
                test::SaveStoreSandbox::CheckTemplate(level);
        if (row.value.is_null())
            settings.erase(row.setting);
        else
            settings[row.setting] = row.value;
        engine::Settings::SetCurrent(engine::Settings::Parse(settings.dump(), "broken settings"));
        // Drops the store that is already running, so that the next call has to start it again and
        // reads the broken settings.
        SaveStore::Reset();

        // Any first use of the store would do. The call must throw as well as request the quit, so
        // the caller does not carry on with an empty list.
        EXPECT_ANY_THROW(SaveStore::GetProgressEntries());
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, SaveStore::kCannotStartPrefix));
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, row.reason));
        EXPECT_TRUE(engine::Application::quitRequested());
        EXPECT_EQ(engine::Application::exitCode(), SaveStore::kBrokenInstallationExitCode);
        // The quit request and exit code belong to the whole process. If they stayed set, the next
        // row would pass its checks on the values of this one.
        engine::Application::ResetState();
        // The sandbox wipes the store on its way out, which needs its good settings again.
        test::SaveStoreSandbox::ConfigureSettings("http://127.0.0.1:9/");
        SaveStore::Reset();
    }
}

TEST_F(SaveStoreProfileTest, DeleteAllWipesProfileListsAndGuestFlag) {
    ProfileRecord profile = ProfileWithToken("token");
    profile.serverProfile->progressEntries = std::vector<ProgressEntry>{{"goal", true}};
    profile.serverProfile->resourceRecords = std::vector<ResourceRecord>{{"coins", nullptr, 3.0f}};
    SaveStore::SaveAll(profile);
    // Sets the flag so that DeleteAll has one to remove; without it the HasKey check below would
    // hold anyway.
    SaveStore::SetGuestMode();
    // Besides proving that there is something to delete, these reads fill the caches, so the empty
    // lists afterwards show that cached data is dropped along with the stored data.
    ASSERT_FALSE(SaveStore::GetProgressEntries().empty());
    ASSERT_FALSE(SaveStore::GetResourceRecords().empty());
    SaveStore::DeleteAll();
    EXPECT_FALSE(SaveStore::GetProfile());
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string(SaveKeys::kGuest)));
    EXPECT_TRUE(SaveStore::GetProgressEntries().empty());
    EXPECT_TRUE(SaveStore::GetResourceRecords().empty());
    EXPECT_TRUE(SaveStore::GetCheckpoints().empty());
    EXPECT_TRUE(SaveStore::GetTaskRecords().empty());
}

}  // namespace
}  // namespace brenloch
