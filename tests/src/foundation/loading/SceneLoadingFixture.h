#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/async/Task.h"
#include "platform/core/scene/SceneManager.h"
#include "src/foundation/loading/progress/ProgressSink.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace brenloch::test::scene_loading {

// A record of the loading phase at this progress, with no download figures and no error.
inline brenloch::LoadProgress Loading(float progress) {
    return brenloch::LoadProgress(brenloch::LoadPhase::Loading, progress, 0, 0, std::nullopt);
}

// Keeps every progress record it is given.
class RecordingSink : public brenloch::ProgressSink {
public:
    void Report(const brenloch::LoadProgress& progress) override { records.push_back(progress); }

    std::vector<brenloch::LoadProgress> records;
};

// A world with a content folder of its own holding three scenes of the build (each with one root object
// named after it) and a broken one.
class SceneLoadingFixture : public ::testing::Test {
protected:
    static constexpr const char* kFirstPath = "scenes/First.scene.json";
    static constexpr const char* kSecondPath = "scenes/Second.scene.json";
    static constexpr const char* kThirdPath = "scenes/Third.scene.json";
    static constexpr const char* kBrokenPath = "scenes/Broken.scene.json";

    SceneLoadingFixture() {
        engine::ContentFolder::Use(content_.path());
        for (const char* path : {kFirstPath, kSecondPath, kThirdPath})
            WriteContent(path, nlohmann::json{{"objects", {{{"id", 1}, {"name", RootName(path)}}}}}.dump());
        WriteContent(kBrokenPath, "{oops");
        engine::SceneManager::SetCatalog(
            engine::SceneCatalog::Parse(nlohmann::json{{"scenes",
                                                        {{{"path", kFirstPath}},
                                                         {{"path", kSecondPath}},
                                                         {{"path", kThirdPath}},
                                                         {{"path", kBrokenPath}}}}}
                                            .dump(),
                                        "catalog.json"));
    }

    // The root object of the scene at path: its file name before the first dot.
    static std::string RootName(const std::string& path) {
        const std::string file = std::filesystem::path(path).filename().string();
        return file.substr(0, file.find('.'));
    }

    void WriteContent(const std::string& relativePath, const std::string& text) {
        const auto file = content_.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Steps frames until the task ends (at most maxFrames); false when it did not.
    template <class T>
    bool StepUntilDone(const engine::Task<T>& task, int maxFrames = 200) {
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame)
            world.Step();
        return task.IsCompleted();
    }

    brenloch::test::EngineWorld world;

private:
    brenloch::test::TempFolder content_;
};

}  // namespace brenloch::test::scene_loading
