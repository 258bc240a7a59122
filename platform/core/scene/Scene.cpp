/*
 * Answers questions about a scene handle by asking the scene manager and the world on each call,
 * so nothing is cached here.
 */
#include "platform/core/scene/Scene.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneManager.h"

namespace engine {

bool Scene::isLoaded() const {
    return IsValid() && SceneManager::IsLoaded(handle_);
}

int Scene::rootCount() const {
    return static_cast<int>(GetRootGameObjects().size());
}

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Ref<GameObject>> roots;
    // A scene that is invalid or not loaded gives an empty list, which makes rootCount 0.
    if (!isLoaded())
        return roots;
    for (GameObject* root : World::Current().RootGameObjects()) {
        if (root->sceneHandle() == handle_)
            roots.emplace_back(root);
    }
    return roots;
}

}  // namespace engine
