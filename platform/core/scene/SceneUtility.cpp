/*
 * Translates between a scene's path and its build index through the catalogue SceneManager holds
 * at the time, so SetCatalog changes the answers.
 */
#include "platform/core/scene/SceneUtility.h"

#include "platform/core/scene/SceneManager.h"

namespace engine {

int SceneUtility::GetBuildIndexByScenePath(std::string_view path) {
    return SceneManager::catalog().BuildIndexOf(path);
}

std::string SceneUtility::GetScenePathByBuildIndex(int buildIndex) {
    const SceneEntry* scene = SceneManager::catalog().BuildScene(buildIndex);
    return scene != nullptr ? scene->path : std::string();
}

}  // namespace engine
