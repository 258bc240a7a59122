#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/core/async/AsyncOperation.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/scene/LoadSceneMode.h"
#include "platform/core/scene/Scene.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneLoadOperation.h"

namespace engine {

// The loaded scenes and the loads of the scenes in the build (the content catalogue's in-build scenes).
// Scenes are found by name or by their path in the catalogue. Before the first load there is one empty,
// unnamed scene, where objects created in code go. New game objects join the active scene.
class SceneManager {
public:
    static void SetCatalog(SceneCatalog catalog);
    static const SceneCatalog& catalog();

    static int sceneCount();
    static int sceneCountInBuildSettings();
    static Scene GetSceneAt(int index);
    static Scene GetActiveScene();
    // The active scene's handle, without copying its name and path; that of an invalid Scene if none.
    static int activeSceneHandle();
    // Makes a loaded scene the active one; false (with an error logged) for one that is not loaded.
    static bool SetActiveScene(const Scene& scene);
    // The loaded scene with this name or path; an invalid Scene if none.
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByPath(std::string_view path);
    static Scene GetSceneByBuildIndex(int buildIndex);

    // Loads a scene of the build in the next frame, not at once: the call reads the scene's file and
    // returns the scene, not yet loaded, and the current frame runs on with the scenes as they are. At
    // the start of the next frame a Single load destroys every object not marked DontDestroyOnLoad,
    // unloads the loaded scenes and makes the new scene the active one; then the scene's objects are
    // created and awake, and they start before that frame's fixed steps and Updates. Returns an invalid
    // Scene, with an error logged, when the scene is not in the build or its file cannot be read.
    static Scene LoadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Starts a load that reads the scene in the next frame and activates it in a scene-activation
    // stage (see SceneLoadOperation); nullptr, with an error logged, for a scene not in the build.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view nameOrPath,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    // The same for a scene whose document the caller already holds (a scene of a content bundle, not of
    // the build): it is ready in the next scene-activation stage and activates like the loads above.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const SceneEntry& entry,
                                                              nlohmann::json document, LoadSceneMode mode);
    // Destroys the scene's objects in the next scene-activation stage; nullptr, with an error logged,
    // for a scene that is not loaded or is the only loaded one.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath);

    static MulticastEvent<Scene, LoadSceneMode>& sceneLoaded();
    static MulticastEvent<Scene>& sceneUnloaded();
    // (previous active scene, new active scene)
    static MulticastEvent<Scene, Scene>& activeSceneChanged();

    static bool IsLoaded(int handle);

private:
    // A handle for a new load of the scene.
    static Scene NewScene(const SceneEntry& entry);
    // Destroys what a single load replaces, then creates the scene's objects.
    static void Activate(const Scene& scene, const nlohmann::json& document, LoadSceneMode mode);
    // The start of a frame: carries out the LoadScene calls of the frame before.
    static void RunNextFrameLoads();
    // The scene-activation stage of the frame: reads pending loads, activates the ready ones, unloads.
    static void RunSceneActivation();
    static void ActivateReadyLoads();
    static void RunUnloads();
    // The unnamed scene of objects created before any load.
    static Scene EmptyScene() { return Scene(0, "", "", -1); }
    friend struct SceneManagerState;
};

}  // namespace engine
