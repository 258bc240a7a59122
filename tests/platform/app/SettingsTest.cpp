/*
 * Checks how Settings combines settings.json with environment variables, which take precedence.
 * The fixture writes the file into a temporary folder and loads it; the tests then look up keys,
 * with scoped variables set or unset around the lookups. Failures are checked by the key, variable
 * or file that the error message names.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/app/Debug.h"
#include "platform/core/app/Settings.h"
#include "platform/core/app/SettingsError.h"
#include "tests/support/ScopedEnvironmentVariable.h"
#include "tests/support/TempFolder.h"

using brenloch::test::ScopedEnvironmentVariable;
using engine::LogCapture;
using engine::LogLevel;
using engine::Settings;
using engine::SettingsError;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    Settings LoadWith(const std::string& json) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(folder_.path() / "settings.json") << json;
        return Settings::Load(folder_.path());
    }

    std::string settingsFile() const { return (folder_.path() / "settings.json").string(); }

    // The settings tests use keys of their own, so that variables of the machine cannot interfere.
    ScopedEnvironmentVariable noUrl_{"BRENLOCH_TEST_URL", nullptr};
    ScopedEnvironmentVariable noScene_{"BRENLOCH_TEST_SCENE", nullptr};
    brenloch::test::TempFolder folder_;
};

// Expects action to throw SettingsError with every fragment in its message.
template <typename Action>
void ExpectSettingsError(Action action, std::initializer_list<std::string> fragments) {
    // Fails if action returns normally. An exception of another type is not caught here and fails
    // the test through GoogleTest.
    try {
        action();
        ADD_FAILURE() << "no SettingsError thrown";
    } catch (const SettingsError& error) {
        // Fragments are searched for one by one, so their order in the message does not matter.
        for (const std::string& fragment : fragments) {
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos)
                << "'" << fragment << "' not in: " << error.what();
        }
    }
}

TEST_F(SettingsTest, ReadsTextsNumbersAndBooleansFromTheFile) {
    const Settings settings = LoadWith(R"({"test_url": "http://127.0.0.1:8080", "test_port": 8080,
                                           "test_ratio": 0.5, "test_flag": true})");
    EXPECT_EQ(settings.Get("test_url"), "http://127.0.0.1:8080");
    // Numbers and booleans come back as text in their JSON spelling.
    EXPECT_EQ(settings.Get("test_port"), "8080");
    EXPECT_EQ(settings.Get("test_ratio"), "0.5");
    EXPECT_EQ(settings.Get("test_flag"), "true");
    // An absent key gives no value, which differs from an empty text.
    EXPECT_EQ(settings.Get("test_absent"), std::nullopt);
    EXPECT_EQ(settings.Require("test_url"), "http://127.0.0.1:8080");
}

TEST_F(SettingsTest, AnEnvironmentVariableOverridesTheFileAndFillsKeysItLacks) {
    const Settings settings = LoadWith(R"({"test_url": "from the file"})");
    EXPECT_EQ(settings.Get("test_url"), "from the file");
    {
        // The variable is set after the file was loaded, so Get has to consult the environment at
        // each call and not keep a copy from load time.
        const ScopedEnvironmentVariable url("BRENLOCH_TEST_URL", "from the environment");
        const ScopedEnvironmentVariable scene("BRENLOCH_TEST_SCENE", "");
        EXPECT_EQ(settings.Get("test_url"), "from the environment");
        EXPECT_EQ(settings.Require("test_scene"), "") << "a variable set to an empty text still counts";
    }
    EXPECT_EQ(settings.Get("test_url"), "from the file") << "the file's value returns once the variable goes";
    EXPECT_EQ(settings.Get("test_scene"), std::nullopt);
}

TEST(SettingsVariableNameTest, IsThePrefixAndTheKeyInUpperCaseWithOtherCharactersAsUnderscores) {
    EXPECT_EQ(Settings::VariableName("backend_url"), "BRENLOCH_BACKEND_URL");
    // Dots and dashes both become underscores, so "save.key-2" and "save_key_2" share one
    // variable. Capitals get no separator: "FirstScene" becomes FIRSTSCENE.
    EXPECT_EQ(Settings::VariableName("save.key-2"), "BRENLOCH_SAVE_KEY_2");
    EXPECT_EQ(Settings::VariableName("FirstScene"), "BRENLOCH_FIRSTSCENE");
}

TEST_F(SettingsTest, AMissingRequiredSettingNamesTheKeyAndItsVariable) {
    const Settings settings = LoadWith(R"({"test_url": "x"})");
    ExpectSettingsError([&] { settings.Require("test_scene"); }, {"test_scene", "BRENLOCH_TEST_SCENE"});
}

TEST_F(SettingsTest, AMalformedFileIsAnErrorNamingTheFile) {
    // Valid JSON is not enough: the top level must be an object, and a nested object or null as a
    // value is refused while loading, not at the first lookup.
    const std::string cases[] = {
        R"({"test_url": )",      "not json", R"(["test_url"])", R"({"test_url": {"nested": 1}})",
        R"({"test_url": null})",
    };
    for (const std::string& json : cases) {
        SCOPED_TRACE(json);
        ExpectSettingsError([&] { LoadWith(json); }, {settingsFile()});
    }
}

TEST_F(SettingsTest, AMissingFileGivesSettingsFromTheEnvironmentOnly) {
    const ScopedEnvironmentVariable url("BRENLOCH_TEST_URL", "from the environment");
    LogCapture capture;
    // No file was written in this test. That is only a warning, unlike a malformed file, and
    // lookups still reach the environment.
    const Settings settings = Settings::Load(folder_.path());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, settingsFile()));
    EXPECT_EQ(settings.Get("test_url"), "from the environment");
    ExpectSettingsError([&] { settings.Require("test_scene"); }, {"test_scene"});
}

TEST_F(SettingsTest, TheInstalledSettingsAreTheCurrentOnes) {
    Settings::SetCurrent(LoadWith(R"({"test_url": "installed"})"));
    EXPECT_EQ(Settings::current().Get("test_url"), "installed");
    // The installed settings are process-wide, so empty ones replace them here to keep "installed"
    // out of later tests.
    Settings::SetCurrent(Settings());
    EXPECT_EQ(Settings::current().Get("test_url"), std::nullopt);
}

}  // namespace
