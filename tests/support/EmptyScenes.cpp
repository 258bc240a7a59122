/*
 * Gives a test loadable scenes without objects by writing scene files into a temporary content
 * folder and pointing the engine's content root there. Add writes a scene and renews the
 * catalogue; Open adds a missing scene, requests its load and runs the frame that carries it out.
 */
#include "tests/support/EmptyScenes.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneManager.h"

namespace brenloch::test {
namespace {

std::string EmptyScenePath(const std::string& name) {
    return "scenes/" + name + ".scene.json";
}

}  // namespace

EmptyScenes::EmptyScenes() : previousContent_(engine::ContentFolder::root()) {
    std::filesystem::create_directories(content_.path() / "scenes");
    engine::ContentFolder::Use(content_.path());
}

EmptyScenes::~EmptyScenes() {
    engine::ContentFolder::Use(previousContent_);
}

void EmptyScenes::Add(const std::string& name) {
    std::ofstream(content_.path() / EmptyScenePath(name)) << R"({"objects": []})";
    names_.push_back(name);
    // The catalogue is rebuilt from names_ on each call, so earlier scenes stay listed: adding
    // "a", then "b" writes both, in that order.
    nlohmann::json scenes = nlohmann::json::array();
    for (const std::string& listed : names_)
        scenes.push_back({{"name", listed}, {"path", EmptyScenePath(listed)}});
    // The temporary stream closes with this statement, so the file is complete when Load reads it.
    std::ofstream(content_.path() / engine::SceneCatalog::kFileName)
        << nlohmann::json{{"scenes", scenes}}.dump();
    engine::SceneManager::SetCatalog(engine::SceneCatalog::Load(content_.path()));
}

bool EmptyScenes::Open(const std::string& name) {
    // Add does not look for duplicates; this search keeps a reopened scene from being listed
    // twice.
    if (std::find(names_.begin(), names_.end(), name) == names_.end())
        Add(name);
    const engine::Scene scene = engine::SceneManager::LoadScene(name);
    // The scene loads at the start of the next frame.
    engine::Engine::Get().loop().RunFrame();
    return scene.isLoaded();
}

}  // namespace brenloch::test
