#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/content/Addressables.h"
#include "platform/content/BundleCache.h"
#include "platform/content/ContentError.h"
#include "platform/content/Sha256.h"
#include "platform/core/app/Application.h"
#include "platform/core/app/Settings.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneManager.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ScopedEnvironmentVariable.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestContentServer.h"

namespace brenloch::test::content_test {

using nlohmann::json;

inline constexpr const char* kTown = "Scenes/Town";
inline constexpr const char* kCoast = "Scenes/Coast";
inline constexpr const char* kBroken = "Scenes/Broken";
inline constexpr const char* kCoastFile = "coast.bundle.json";

// A scene document with one root object of that name.
inline json SceneWithRoot(const std::string& rootName) {
    return {{"objects", {{{"id", 1}, {"name", rootName}}}}};
}

inline std::string BundleOf(const json& scenesByPath) {
    return json{{"scenes", scenesByPath}}.dump();
}

// The message of a failed operation's ContentError; empty when it holds none.
inline std::string ContentErrorText(const engine::AsyncOperationHandleBase& handle) {
    try {
        if (handle.OperationException() != nullptr)
            std::rethrow_exception(handle.OperationException());
    } catch (const engine::ContentError& error) {
        return error.what();
    } catch (...) {
    }
    return {};
}

// A fresh engine, a content folder with a build scene "Boot", a local bundle "town" (scenes "Town"
// and a broken one) and a remote bundle "coast" (scene "Coast") served by a loopback content
// server, and a data folder of its own for the cache.
class ContentFixture : public testing::Test {
protected:
    ContentFixture() {
        engine::ContentFolder::Use(content_.path());
        engine::Application::SetPersistentDataPath(data_.path().string());
        engine::Settings::SetCurrent(engine::Settings::Parse(
            json{{"content_server_url", server_.url() + "/"}}.dump(), "test settings"));
        WriteContent("scenes/Boot.scene.json", SceneWithRoot("BootRoot").dump());
        WriteContent("bundles/town.bundle.json",
                     BundleOf({{"scenes/Town.scene.json", SceneWithRoot("TownRoot")},
                               {"scenes/Broken.scene.json", {{"no objects", true}}}}));
        WriteCatalog(coastBytes_);
        server_.Serve(kCoastFile, coastBytes_);
    }

    ~ContentFixture() override { engine::Settings::SetCurrent(engine::Settings()); }

    void WriteContent(const std::string& relativePath, const std::string& text) {
        const auto file = content_.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // The catalogue, with the remote bundle's size and hash taken from `coast`.
    void WriteCatalog(const std::string& coast) {
        const json catalog = {
            {"scenes", {{{"name", "Boot"}, {"path", "scenes/Boot.scene.json"}}}},
            {"bundles",
             {{{"name", "town"}, {"file", "bundles/town.bundle.json"}},
              {{"name", "coast"},
               {"file", kCoastFile},
               {"remote", true},
               {"size", coast.size()},
               {"sha256", engine::Sha256::Of(coast)}}}},
            {"addressables",
             {{{"key", kTown}, {"bundle", "town"}, {"path", "scenes/Town.scene.json"}},
              {{"key", kCoast}, {"bundle", "coast"}, {"path", "scenes/Coast.scene.json"}},
              {{"key", kBroken}, {"bundle", "town"}, {"path", "scenes/Broken.scene.json"}}}}};
        WriteContent(engine::SceneCatalog::kFileName, catalog.dump());
        engine::SceneManager::SetCatalog(engine::SceneCatalog::Load(content_.path()));
    }

    // Steps frames, with a short real pause between them for the server, until done() holds.
    bool StepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            world_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    bool StepUntilDone(const engine::AsyncOperationHandleBase& handle) {
        return StepUntil([&] { return handle.isDone(); });
    }

    std::filesystem::path CachedCoast() const {
        return data_.path() / engine::BundleCache::kFolderName / kCoastFile;
    }
    std::filesystem::path PartialCoast() const {
        return data_.path() / engine::BundleCache::kFolderName /
               (std::string(kCoastFile) + engine::BundleCache::kPartialSuffix);
    }

    brenloch::test::EngineWorld world_;
    // The environment would win over the test's settings.
    brenloch::test::ScopedEnvironmentVariable serverVariable_{"BRENLOCH_CONTENT_SERVER_URL", nullptr};
    brenloch::test::TempFolder content_;
    brenloch::test::TempFolder data_;
    brenloch::test::TestContentServer server_;
    // Large enough to arrive in several paced chunks.
    const std::string coastBytes_ = json{
        {"scenes", {{"scenes/Coast.scene.json", SceneWithRoot("CoastRoot")}}},
        {"padding",
         std::string(6000, 'p')}}.dump();
};

}  // namespace brenloch::test::content_test
