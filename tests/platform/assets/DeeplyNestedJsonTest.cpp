/*
 * Feeds JSON nested 100000 levels deep to the loaders listed in one table and checks that each
 * refuses it for its depth. For each entry the loop writes the text to a file, runs the load, and
 * collects what was thrown and logged into one string. That string must name the source and the
 * nesting limit. The content root points at the temporary folder meanwhile, and EngineWorld
 * supplies the log that is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/content/BundleFile.h"
#include "platform/content/ContentCatalog.h"
#include "platform/core/app/Settings.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/JsonText.h"
#include "platform/core/scene/Prefab.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/input/InputActionAsset.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace brenloch::test {
namespace {

// A value nested far beyond the limit, as a hostile file or download would hold it in one member.
const std::string kDeep = std::string(100000, '[') + std::string(100000, ']');

// Every surface that takes JSON from a file or a download, each loaded through its public function with
// a text whose one member is nested too deeply. Each must refuse it with its usual error (thrown or
// logged) naming the file, without overflowing the stack.
class DeeplyNestedJsonTest : public ::testing::Test {
protected:
    // The prefab entry gives a path relative to the content root, so the root has to be the folder
    // that Write fills.
    DeeplyNestedJsonTest() : previousContent_(engine::ContentFolder::root()) {
        engine::ContentFolder::Use(folder_.path());
    }
    ~DeeplyNestedJsonTest() override { engine::ContentFolder::Use(previousContent_); }

    std::filesystem::path Write(const std::string& relativePath, const std::string& text) {
        const auto file = folder_.path() / relativePath;
        // Some entries lie in subfolders such as scenes/, and opening a stream does not create
        // them.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // What the load said: the message of what it threw, then every error it logged.
    std::string ProblemsOf(const std::function<void()>& load) {
        // Some loaders may throw and others only log, so both go into one string and the caller
        // need not know which way a loader reports.
        std::string problems;
        try {
            load();
        } catch (const std::exception& error) {
            problems = error.what();
        }
        for (const auto& entry : world_.log().entries()) {
            // Warnings are left out: a loader that only warned would not count as having refused
            // the text.
            if (entry.level == engine::LogLevel::Error)
                problems += "\n" + entry.message;
        }
        // Without this, an error logged for one surface would still be found when the next is
        // checked, and could hide that the next reported nothing.
        world_.log().Clear();
        return problems;
    }

    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    EngineWorld world_;
    TempFolder folder_;
    std::filesystem::path previousContent_;
};

TEST_F(DeeplyNestedJsonTest, EverySurfaceRefusesItNamingTheFile) {
    struct Surface {
        const char* name;
        std::string file;
        std::string text;
        // Receives both the full path and the text because the loaders differ: the scene and
        // bundle entries parse the text, the input, animator and mixer ones open the file, and
        // those for settings and catalogues take the folder.
        std::function<void(const std::filesystem::path& file, const std::string& text)> load;
        // What the error names; the file unless given.
        std::string named = {};
    };
    // Each text is well formed around kDeep, so the depth is the fault to report. The two
    // catalogue entries share catalog.json; the second overwrites the first, which does no harm
    // because each file is loaded right after it is written. The bundle loader gets only text and
    // a name, so its error has to name the bundle instead of a file.
    const Surface surfaces[] = {
        {"settings", "settings.json", R"({"first_scene": )" + kDeep + "}",
         [&](const auto&, const auto&) { engine::Settings::Load(folder()); }},
        {"scene catalogue", "catalog.json", R"({"scenes": [{"path": )" + kDeep + "}]}",
         [&](const auto&, const auto&) { engine::SceneCatalog::Load(folder()); }},
        {"content catalogue", "catalog.json", R"({"bundles": [{"name": "town", "file": )" + kDeep + "}]}",
         [&](const auto&, const auto&) { engine::ContentCatalog::Load(folder()); }},
        {"scene", "scenes/Deep.scene.json", R"({"objects": [{"id": )" + kDeep + "}]}",
         [](const auto&, const auto& text) { engine::SceneFileReader::LoadText(text, "scenes/Deep.scene.json"); }},
        {"prefab", "prefabs/Deep.prefab.json", R"({"objects": [{"id": 1, "name": )" + kDeep + "}]}",
         [](const auto&, const auto&) {
             engine::Prefab::Load(engine::AssetAddress::Path("prefabs/Deep.prefab.json"));
         }},
        {"bundle", "bundles/town.bundle.json",
         R"({"scenes": {"s": {"objects": [{"index": )" + kDeep + "}]}}}",
         [](const auto&, const auto& text) { engine::BundleFile::SceneDocument(text, "town", "s"); },
         "content bundle 'town'"},
        {"input actions", "input/Deep.inputactions.json", R"({"maps": [{"name": )" + kDeep + "}]}",
         [](const auto& file, const auto&) { engine::InputActionAsset::Load(file); }},
        {"animator controller", "Deep.controller.json", R"({"parameters": )" + kDeep + "}",
         [](const auto& file, const auto&) { engine::AnimatorController::Load(file); }},
        {"audio mixer", "Deep.mixer.json", R"({"groups": )" + kDeep + "}",
         [](const auto& file, const auto&) { engine::AudioMixer::Load(file); }},
    };
    for (const Surface& surface : surfaces) {
        SCOPED_TRACE(surface.name);
        const auto file = Write(surface.file, surface.text);
        const std::string problems = ProblemsOf([&] { surface.load(file, surface.text); });
        // A substring search, so a message with the full path also matches the relative one.
        EXPECT_NE(problems.find(surface.named.empty() ? surface.file : surface.named), std::string::npos)
            << problems;
        // Shows that depth was the reason, not some other complaint such as a wrong type. Taking
        // the limit from JsonText keeps the test valid when that limit changes.
        EXPECT_NE(problems.find("nested deeper than " + std::to_string(engine::JsonText::kNestingLimit)),
                  std::string::npos)
            << problems;
    }
}

}  // namespace
}  // namespace brenloch::test
