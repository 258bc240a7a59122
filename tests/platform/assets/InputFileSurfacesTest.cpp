/*
 * Checks that the loaders of content files refuse bad input in the same way. A table pairs each
 * kind of file with its path, size limit and load call, and both tests walk that table, put a bad
 * file at the surface's path and run the load. The fixture points the global content folder at a
 * temporary folder, so a load by asset address and a load by path reach the same file. Thrown
 * messages and logged errors are gathered into one text, because a loader may report either way,
 * and the checks search that text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/content/BundleFile.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/app/Settings.h"
#include "platform/core/assets/AssetAddress.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonText.h"
#include "platform/core/assets/TextAsset.h"
#include "platform/core/scene/Prefab.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/render/materials/Texture.h"
#include "platform/text/FontAsset.h"
#include "platform/video/VideoClip.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/PipeRescue.h"
#include "tests/support/TempFolder.h"

namespace brenloch::test {
namespace {

using engine::InputFileLimit;

// A value nested far beyond the limit, as a hostile file or download would hold it in one member.
const std::string kDeep = std::string(100000, '[') + std::string(100000, ']');

// One kind of file the program reads from the content folder, through its public load function.
struct Surface {
    const char* name;
    // Relative to the content folder: Prepare joins it to the root, and Names searches the errors
    // for it when `named` is empty.
    std::string file;
    // The largest size in bytes that is still allowed; the test makes a file one byte larger.
    std::uintmax_t limit;
    // A text of the surface's format with `deep` in one member; none for files that are not JSON.
    std::function<std::string(const std::string& deep)> text;
    // Gets the full path of the prepared file. Loads that go by folder or asset address ignore it
    // and find the same file through the content folder.
    std::function<void(const std::filesystem::path& file)> load;
    // What its errors name; the file unless given.
    std::string named = {};
};

// The deep value goes in without quotes, so it stands as a JSON value of its own: the settings
// text becomes {"first_scene": [[...]]}, valid JSON apart from its depth.
std::string Wrapped(const std::string& before, const std::string& deep, const std::string& after) {
    return before + deep + after;
}

// The loads capture the folder by value, because they run after this call has returned and must
// not refer to its argument, a temporary in both tests.
std::vector<Surface> Surfaces(const std::filesystem::path& content) {
    // Gives both the path to prepare and the bundle to read, so the two cannot drift apart.
    const engine::BundleEntry town{.name = "town", .file = "bundles/town.bundle.json"};
    return {
        {"settings", "settings.json", InputFileLimit::kSmall,
         [](const auto& deep) { return Wrapped(R"({"first_scene": )", deep, "}"); },
         [content](const auto&) { engine::Settings::Load(content); }},
        {"scene catalogue", "catalog.json", InputFileLimit::kData,
         [](const auto& deep) { return Wrapped(R"({"scenes": [{"path": )", deep, "}]}"); },
         [content](const auto&) { engine::SceneCatalog::Load(content); }},
        {"content catalogue", "catalog.json", InputFileLimit::kData,
         [](const auto& deep) { return Wrapped(R"({"bundles": [{"name": "town", "file": )", deep, "}]}"); },
         [content](const auto&) { engine::ContentCatalog::Load(content); }},
        {"scene", "scenes/Deep.scene.json", InputFileLimit::kContent,
         [](const auto& deep) { return Wrapped(R"({"objects": [{"id": )", deep, "}]}"); },
         [](const auto&) {
             // The catalogue comes from a text in memory and is set before the load, so the scene
             // path is listed and the scene file is the one file this surface depends on.
             engine::SceneManager::SetCatalog(engine::SceneCatalog::Parse(
                 R"({"scenes": [{"path": "scenes/Deep.scene.json"}]})", "catalog"));
             engine::SceneManager::LoadScene("scenes/Deep.scene.json");
         }},
        {"prefab", "prefabs/Deep.prefab.json", InputFileLimit::kContent,
         [](const auto& deep) { return Wrapped(R"({"objects": [{"id": 1, "name": )", deep, "}]}"); },
         [](const auto&) { engine::Prefab::Load(engine::AssetAddress::Path("prefabs/Deep.prefab.json")); }},
        {"local bundle", town.file, InputFileLimit::kContent,
         [](const auto& deep) {
             return Wrapped(R"({"scenes": {"s": {"objects": [{"index": )", deep, "}]}}})");
         },
         [town](const auto&) {
             // The "s" asked for here must match the scene key in the text above, or the deep
             // value would not be the scene being read. Errors of this load name the bundle, not
             // its path, hence the `named` value below.
             engine::BundleFile::SceneDocument(engine::ContentSystem::Get().ReadBundle(town), town.name, "s");
         },
         "content bundle 'town'"},
        {"input actions", "input/Deep.inputactions.json", InputFileLimit::kData,
         [](const auto& deep) { return Wrapped(R"({"maps": [{"name": )", deep, "}]}"); },
         [](const auto& file) { engine::InputActionAsset::Load(file); }},
        {"animator controller", "Deep.controller.json", InputFileLimit::kData,
         [](const auto& deep) { return Wrapped(R"({"parameters": )", deep, "}"); },
         [](const auto& file) { engine::AnimatorController::Load(file); }},
        {"audio mixer", "Deep.mixer.json", InputFileLimit::kData,
         [](const auto& deep) { return Wrapped(R"({"groups": )", deep, "}"); },
         [](const auto& file) { engine::AudioMixer::Load(file); }},
        {"audio clip", "sounds/step.wav", InputFileLimit::kContent, nullptr,
         [](const auto& file) { engine::AudioClip::Load(file); }},
        {"text asset", "texts/note.txt", InputFileLimit::kContent, nullptr,
         [](const auto&) { engine::TextAsset::Load(engine::AssetAddress::Path("texts/note.txt")); }},
        {"font", "fonts/Face.ttf", InputFileLimit::kContent, nullptr,
         [](const auto& file) { engine::FontAsset::Load(file); }},
        {"texture", "textures/wall.png", InputFileLimit::kContent, nullptr,
         [](const auto&) { engine::Texture::Load(engine::AssetAddress::Path("textures/wall.png")); }},
        {"video", "video/Clip.webm", InputFileLimit::kMedia, nullptr,
         [content](const auto&) {
             // The prepared file is the media file, which the loader reaches through this small
             // description beside it. Prepare has already made the folder, and the temporary
             // stream closes at the end of the statement, so the description is on disk before the
             // load.
             std::ofstream(content / "video/Clip.video.json") << R"({"file": "Clip.webm"})";
             engine::VideoClip::Load(content / "video/Clip.video.json");
         }},
    };
}

// Both tests make their files in folder_, while world_ supplies the log that the checks read.
class InputFileSurfacesTest : public ::testing::Test {
protected:
    // The old root is read in the initialiser, before the body replaces it. folder_ is declared
    // earlier than previousContent_, so it already exists when content() is called.
    InputFileSurfacesTest() : previousContent_(engine::ContentFolder::root()) {
        engine::ContentFolder::Use(content());
    }
    // The body runs before the members are destroyed, so the global root has stopped pointing at
    // folder_ by the time that goes.
    ~InputFileSurfacesTest() override { engine::ContentFolder::Use(previousContent_); }

    std::filesystem::path content() const { return folder_.path(); }

    // Clears whatever stands at the path, even a folder with contents, and makes the parent
    // folders, so the caller gets a free name. This matters because two surfaces share
    // "catalog.json": without the removal, mkfifo would fail for the second one.
    std::filesystem::path Prepare(const std::string& relativePath) {
        const auto file = content() / relativePath;
        std::filesystem::remove_all(file);
        std::filesystem::create_directories(file.parent_path());
        return file;
    }

    // What the load said: the message of what it threw, then every error it logged.
    std::string ProblemsOf(const Surface& surface, const std::filesystem::path& file) {
        std::string problems;
        try {
            // A load that returns normally is not yet a failure, since some loaders log their
            // error instead of throwing it.
            surface.load(file);
        } catch (const std::exception& error) {
            problems = error.what();
        }
        // Entries below the Error level are left out, so a mere warning does not count as a
        // refusal.
        for (const auto& entry : world_.log().entries()) {
            if (entry.level == engine::LogLevel::Error)
                problems += "\n" + entry.message;
        }
        // Without this, an error of one load would still be in the log for the next, and the next
        // could pass on a message that is not its own.
        world_.log().Clear();
        return problems;
    }

    // Searches for a part of the message, so a full path matches as well as a relative one. The
    // local bundle is looked up as "content bundle 'town'", the settings as "settings.json".
    static bool Names(const std::string& problems, const Surface& surface) {
        return problems.find(surface.named.empty() ? surface.file : surface.named) != std::string::npos;
    }

private:
    EngineWorld world_;
    TempFolder folder_;
    std::filesystem::path previousContent_;
};

// Each JSON surface refuses a text with one member nested too deeply with its usual error (thrown or
// logged) naming the file, without overflowing the stack.
TEST_F(InputFileSurfacesTest, EveryJsonSurfaceRefusesATooDeeplyNestedTextNamingTheFile) {
    for (const Surface& surface : Surfaces(content())) {
        // An empty function marks a surface whose file is not JSON, such as the font or the
        // texture; nesting means nothing there.
        if (!surface.text)
            continue;
        SCOPED_TRACE(surface.name);
        const auto file = Prepare(surface.file);
        // The temporary stream is flushed and closed at the end of this statement, so the load
        // sees the whole text.
        std::ofstream(file, std::ios::binary) << surface.text(kDeep);

        const std::string problems = ProblemsOf(surface, file);

        EXPECT_TRUE(Names(problems, surface)) << problems;
        // The number comes from the parser's own constant, so a changed limit needs no change
        // here.
        EXPECT_NE(problems.find("nested deeper than " + std::to_string(engine::JsonText::kNestingLimit)),
                  std::string::npos)
            << problems;
    }
}

// In place of each file: a pipe, which must not be waited on, a folder, and a sparse file just above the
// surface's size limit, which must not be read.
TEST_F(InputFileSurfacesTest, EverySurfaceRefusesAPipeAFolderOrATooLargeFileNamingIt) {
    for (const Surface& surface : Surfaces(content())) {
        SCOPED_TRACE(surface.name);
        const auto file = Prepare(surface.file);
        // An assertion, because without the pipe the checks below would prove nothing; a failure
        // here ends the whole test, not just this surface.
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        {
            // Tells whether the load had to be freed from waiting on the pipe, so that a waiting
            // load shows as a failed check. The block ends its life before the pipe is removed.
            const PipeRescue rescue(file);
            const std::string problems = ProblemsOf(surface, file);
            EXPECT_FALSE(rescue.rescued()) << "the load waited on the pipe";
            EXPECT_TRUE(Names(problems, surface)) << problems;
            EXPECT_NE(problems.find("it is a pipe"), std::string::npos) << problems;
        }

        // The pipe has to go first, as the folder takes the same name.
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
        std::string problems = ProblemsOf(surface, file);
        EXPECT_TRUE(Names(problems, surface)) << problems;
        EXPECT_NE(problems.find("it is a directory"), std::string::npos) << problems;

        std::filesystem::remove(file);
        std::ofstream(file).close();
        // Extends the empty file without writing data, so even the largest limit costs little disk
        // space where sparse files are supported. One byte over is the smallest size that must be
        // refused.
        std::filesystem::resize_file(file, surface.limit + 1);
        problems = ProblemsOf(surface, file);
        EXPECT_TRUE(Names(problems, surface)) << problems;
        EXPECT_NE(problems.find("more than the limit of " + std::to_string(surface.limit)), std::string::npos)
            << problems;
    }
}

}  // namespace
}  // namespace brenloch::test
