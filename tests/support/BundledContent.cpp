/*
 * Switches the engine's global content settings to the source tree's content folder for the
 * lifetime of one object, and loads single scenes out of bundle files. Types are registered before
 * any scene text can name them.
 */
#include "tests/support/BundledContent.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/physics/layers/LayerTable.h"
#include "tests/support/ProjectPaths.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch::test {

// The folder and catalogue in use are saved in the initialiser list, before the body replaces
// them.
BundledContent::BundledContent()
    : previousContent_(engine::ContentFolder::root()), previousCatalog_(engine::SceneManager::catalog()) {
    BrenlochRegisterTypes();
    engine::ContentFolder::Use(Folder());
    engine::LayerTable::SetCurrent(engine::LayerTable::LoadFromContent(Folder()));
    engine::SceneManager::SetCatalog(engine::SceneCatalog::Load(Folder()));
}

BundledContent::~BundledContent() {
    engine::SceneManager::SetCatalog(previousCatalog_);
    engine::LayerTable::SetCurrent(engine::LayerTable());
    engine::ContentFolder::Use(previousContent_);
}

std::filesystem::path BundledContent::Folder() {
    return SourceDir() / "content";
}

// Throws if the file cannot be parsed, which includes one that did not open, or if the bundle has
// no scene under that path.
void BundledContent::LoadScene(const std::string& bundleFile, const std::string& scenePath) {
    std::ifstream file(SourceDir() / bundleFile);
    engine::SceneFileReader::Load(nlohmann::json::parse(file).at("scenes").at(scenePath), scenePath,
                                  {.sceneHandle = engine::World::Current().activeSceneHandle()});
}

}  // namespace brenloch::test
