/*
 * Puts the process-wide settings, preferences and save store into a known empty state for one test
 * and clears them afterwards. The settings are built as JSON and parsed like a real settings text.
 * As this state is global, two sandboxes must not be alive at once.
 */
#include "tests/support/foundation/SaveStoreSandbox.h"

#include <nlohmann/json.hpp>

#include "platform/core/app/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/settings/GameSettings.h"

namespace brenloch::test {

const char* SaveStoreSandbox::kKey = "test-key-0123456789abcdef-32byte";
const char* SaveStoreSandbox::kIv = "test-iv-16-bytes";

// Level 1 starts with 'a' and level 8 with 'h', so the templates differ in their first character
// only.
std::string SaveStoreSandbox::CheckTemplate(int level) {
    return std::string(1, static_cast<char>('a' + level - 1)) + "BCDEFGHIJKLMNOPQRSTUVWXYZbcdefghijklmno";
}

void SaveStoreSandbox::ConfigureSettings(const std::string& backendUrl) {
    nlohmann::json settings{{GameSettings::kSaveKeySetting, kKey},
                            {GameSettings::kSaveIvSetting, kIv},
                            {GameSettings::kBackendUrlSetting, backendUrl},
                            {GameSettings::kRequestTimeoutSetting, 2},
                            {GameSettings::kBackendReplyMaxBytesSetting, kReplyMaxBytes}};
    // One setting per level, its number appended to the common prefix.
    for (int level = 1; level <= 8; ++level) {
        settings[GameSettings::kCheckTemplateSettingPrefix + std::to_string(level)] = CheckTemplate(level);
    }
    engine::Settings::SetCurrent(engine::Settings::Parse(settings.dump(), "test settings"));
}

SaveStoreSandbox::SaveStoreSandbox() {
    // Port 9 (discard) on loopback: nothing answers there.
    ConfigureSettings("http://127.0.0.1:9/");
    // The settings are installed and the preferences opened before the save store is touched.
    engine::PlayerPrefs::Open(folder_.path());
    SaveStore::Reset();
    SaveStore::DeleteAll();
}

SaveStoreSandbox::~SaveStoreSandbox() {
    // The wipe comes while the preferences are still open; the folder member is destroyed only
    // after this body has closed them.
    SaveStore::DeleteAll();
    SaveStore::Reset();
    engine::PlayerPrefs::Close();
}

}  // namespace brenloch::test
