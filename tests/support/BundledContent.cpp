#include "tests/support/BundledContent.h"

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/physics/layers/LayerTable.h"
#include "tests/support/ProjectPaths.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch::test {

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

}  // namespace brenloch::test
