/*
 * Writes profile documents to a temporary folder and loads them as VolumeProfile, checking lookup
 * of effects by type, defaults for what a document leaves out, and refusal of bad input. Each
 * refusal is expected as an AssetError, and the malformed cases also need the file's name in its
 * message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/assets/AssetError.h"
#include "platform/render/volumes/VolumeProfile.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

using engine::VolumeProfile;

namespace {

class VolumeProfileTest : public testing::Test {
protected:
    // Every call writes the same file and replaces its contents, so a test can load several
    // documents in turn. The tests rely on the file name: "Game" is the fallback profile name, and
    // errors must quote the whole of it.
    std::filesystem::path WriteProfile(const std::string& text) {
        const auto file = folder_.path() / "Game.profile.json";
        std::ofstream(file) << text;
        return file;
    }

    brenloch::test::EngineWorld world_;
    brenloch::test::TempFolder folder_;
};

TEST_F(VolumeProfileTest, EffectsAreFoundByTypeWithTheirFlagAndParameters) {
    const auto profile = VolumeProfile::Load(WriteProfile(R"({"name": "Game", "components": [
        {"type": "Bloom", "parameters": {"intensity": 1.25, "threshold": 0.9}},
        {"type": "MotionBlur", "active": false}]})"));
    EXPECT_EQ(profile->name, "Game");
    ASSERT_NE(profile->TryGet("Bloom"), nullptr);
    EXPECT_TRUE(profile->TryGet("Bloom")->active);
    EXPECT_FLOAT_EQ(profile->TryGet("Bloom")->GetFloat("intensity"), 1.25f);
    EXPECT_FLOAT_EQ(profile->TryGet("Bloom")->GetFloat("threshold"), 0.9f);
    // A missing parameter reads as 0, so only HasParameter can tell it from one that was set to 0.
    EXPECT_FALSE(profile->TryGet("Bloom")->HasParameter("scatter"));
    EXPECT_FLOAT_EQ(profile->TryGet("Bloom")->GetFloat("scatter"), 0.0f);
    ASSERT_NE(profile->TryGet("MotionBlur"), nullptr);
    EXPECT_FALSE(profile->TryGet("MotionBlur")->active);
    EXPECT_EQ(profile->TryGet("Vignette"), nullptr);

    // TryGet gives access to the stored effect, so changes made through it show up in later
    // lookups.
    profile->TryGet("Bloom")->SetFloat("intensity", 2.0f);
    profile->TryGet("MotionBlur")->active = true;
    EXPECT_FLOAT_EQ(profile->TryGet("Bloom")->GetFloat("intensity"), 2.0f);
    EXPECT_TRUE(profile->TryGet("MotionBlur")->active);
    // A profile holds one effect per type: adding Bloom again returns the existing one, and the
    // count stays at 2.
    EXPECT_EQ(&profile->Add("Bloom"), profile->TryGet("Bloom"));
    EXPECT_EQ(profile->components().size(), 2u);
}

TEST_F(VolumeProfileTest, AProfileWithoutNameOrComponentsIsNamedAfterItsFileAndEmpty) {
    const auto profile = VolumeProfile::Load(WriteProfile("{}"));
    EXPECT_EQ(profile->name, "Game");
    EXPECT_TRUE(profile->components().empty());
}

TEST_F(VolumeProfileTest, MalformedProfilesAreRefusedNamingTheFile) {
    // In order: a root that is no object, components that are no list, a missing type, an empty
    // type, a repeated type, a flag that is no boolean, parameters that are no object, a value
    // that is no number, and JSON that is cut short.
    const char* const malformed[] = {
        "[]",
        R"({"components": {"type": "Bloom"}})",
        R"({"components": [{"active": true}]})",
        R"({"components": [{"type": ""}]})",
        R"({"components": [{"type": "Bloom"}, {"type": "Bloom"}]})",
        R"({"components": [{"type": "Bloom", "active": 1}]})",
        R"({"components": [{"type": "Bloom", "parameters": [1]}]})",
        R"({"components": [{"type": "Bloom", "parameters": {"intensity": "high"}}]})",
        "{\"components\": [",
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        try {
            VolumeProfile::Load(WriteProfile(text));
            // Reached only when Load did not throw. The failure is recorded without leaving the
            // loop, so the remaining texts are still tried.
            ADD_FAILURE() << "not refused";
        } catch (const engine::AssetError& error) {
            EXPECT_NE(std::string(error.what()).find("Game.profile.json"), std::string::npos) << error.what();
        }
    }
}

TEST_F(VolumeProfileTest, AFileOverTheContentLimitIsRefused) {
    // The document is well formed and its name alone is 2 MiB, so size is the one reason to refuse
    // it.
    std::string huge = R"({"name": ")" + std::string(2 * 1024 * 1024, 'x') + R"("})";
    EXPECT_THROW(VolumeProfile::Load(WriteProfile(huge)), engine::AssetError);
}

}  // namespace
