/*
 * Checks the helper that reads a run's saved lists back from its data folder, given the content
 * folder whose settings hold the save key. The fixture writes the settings, plays the part of a
 * finished run and closes the preferences, so the helper has only the two folders to work from.
 * The tests cover a normal read, a key that does not match the data, and a data folder no run has
 * used.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/app/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/settings/GameSettings.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/SavedProgress.h"
#include "tests/support/TempFolder.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using test::SaveStoreSandbox;

// A content folder whose settings hold the test key and IV, and a data folder a run saved into.
class SavedProgressReaderTest : public testing::Test {
protected:
    SavedProgressReaderTest() { WriteSettings(SaveStoreSandbox::kKey); }
    // The content folder's settings with the given save key (and the test IV and templates).
    void WriteSettings(const std::string& saveKey) const {
        nlohmann::json settings{{GameSettings::kSaveKeySetting, saveKey},
                                {GameSettings::kSaveIvSetting, SaveStoreSandbox::kIv}};
        for (int level = 1; level <= 8; ++level)
            settings[GameSettings::kCheckTemplateSettingPrefix + std::to_string(level)] =
                SaveStoreSandbox::CheckTemplate(level);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded right after it.
        std::ofstream(content.path() / "settings.json") << settings.dump();
    }
    // Saves like a finished run: the lists are stored, the preferences written and closed.
    void SaveRun() const {
        // The settings have to be current and the preferences open before the first list is
        // stored, since the lists are encrypted with the configured key and written to that
        // folder.
        engine::Settings::SetCurrent(engine::Settings::Load(content.path()));
        engine::PlayerPrefs::Open(data.path());
        SaveStore::Reset();
        SaveStore::StoreProgressEntries({{.id = "reach", .done = true}, {.id = "collect", .done = false}});
        SaveStore::StoreLevelRecords({{.value = Json("done"), .level = 1}});
        SaveStore::StoreCheckpoints({{.level = 1, .sceneName = "DemoLevel1", .id = "gate", .reached = true}});
        SaveStore::StoreResourceRecords({{.id = "Coins", .amount = 3.0f}});
        engine::PlayerPrefs::Save();
        // Clears what the store holds in memory, so that a later read cannot be answered from this
        // run.
        SaveStore::Reset();
        engine::PlayerPrefs::Close();
    }

    test::EngineWorld world;
    test::TempFolder content;
    test::TempFolder data;
};

TEST_F(SavedProgressReaderTest, ReadsTheFourListsOfARunsDataFolderInStoredOrder) {
    SaveRun();
    const Json saved = test::ReadSavedProgress(content.path(), data.path());

    ASSERT_EQ(saved["progress"].size(), 2u);
    EXPECT_EQ(saved["progress"][0]["id"], "reach");
    EXPECT_EQ(saved["progress"][1]["id"], "collect");
    EXPECT_EQ(saved["levels"][0]["level"], 1);
    EXPECT_EQ(saved["levels"][0]["value"], "done");
    EXPECT_EQ(saved["checkpoints"][0]["id"], "gate");
    EXPECT_EQ(saved["checkpoints"][0]["current"], true);
    EXPECT_EQ(saved["resources"][0]["id"], "Coins");
    EXPECT_EQ(saved["resources"][0]["amount"], 3.0);
}

TEST_F(SavedProgressReaderTest, ADataFolderSavedUnderAnotherKeyIsAnErrorThatSaysSo) {
    SaveRun();
    // Replaces only the settings file; the lists in the data folder stay encrypted under the
    // sandbox's key.
    WriteSettings(std::string(32, 'k'));
    try {
        test::ReadSavedProgress(content.path(), data.path());
        // Reached only when the read returns normally, which would otherwise let the test pass
        // without an error.
        ADD_FAILURE() << "read lists saved under another key";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("another save key"), std::string::npos) << error.what();
    }
}

TEST_F(SavedProgressReaderTest, AFreshDataFolderGivesFourEmptyLists) {
    // No run was saved here, so the data folder is empty while the settings from the constructor
    // are in place.
    const Json saved = test::ReadSavedProgress(content.path(), data.path());
    EXPECT_EQ(saved, (Json{{"progress", Json::array()},
                           {"checkpoints", Json::array()},
                           {"levels", Json::array()},
                           {"resources", Json::array()}}));
}

}  // namespace
}  // namespace brenloch
