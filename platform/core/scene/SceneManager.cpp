/*
 * Keeps the list of loaded scenes and carries out loads and unloads at fixed points of the frame.
 * Requests are only queued: LoadScene reads its document at once and waits for the frame start,
 * while async loads and unloads are worked off in the scene-activation stage, loads first. Both
 * kinds of load meet in Activate, which clears the old scenes for a Single load, lists the new
 * one, creates its objects and raises sceneLoaded. All of it shares one SceneManagerState without
 * locking, so calls belong on the thread that runs the frame loop.
 */
#include "platform/core/scene/SceneManager.h"

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"

namespace engine {

// StartEmpty resets the scenes and the queues only; the catalogue, the handle counter and the
// event handlers outlast an engine reset.
struct SceneManagerState {
    struct PendingLoad {
        std::shared_ptr<SceneLoadOperation> operation;
        SceneEntry entry;
        LoadSceneMode mode;
        // Set once reading was tried, even if it failed; read without a document therefore means a
        // failed load, not a waiting one.
        bool read = false;
        std::optional<nlohmann::json> document;
        // A document given with the load instead of one read from the content folder.
        std::optional<nlohmann::json> supplied;
    };
    // A LoadScene call, read at once and carried out at the start of the next frame.
    struct NextFrameLoad {
        // Made at the call so that LoadScene can return it; its handle joins the loaded list only
        // when the load is carried out.
        Scene scene;
        nlohmann::json document;
        LoadSceneMode mode;
    };
    struct PendingUnload {
        std::shared_ptr<AsyncOperation> operation;
        Scene scene;
    };

    SceneCatalog catalog;
    // In load order; RunUnloads falls back to the first one when the active scene goes.
    std::vector<Scene> loaded;
    // May name a scene that has just left the loaded list, so readers check it against the list.
    int activeHandle = 0;
    // Starts at 1 because 0 is the empty scene's handle. It only counts up, also across resets, so
    // an old Scene value cannot match a later load.
    int nextHandle = 1;
    std::deque<PendingLoad> loads;
    std::vector<NextFrameLoad> nextFrameLoads;
    std::vector<PendingUnload> unloads;
    MulticastEvent<Scene, LoadSceneMode> sceneLoaded;
    MulticastEvent<Scene> sceneUnloaded;
    MulticastEvent<Scene, Scene> activeSceneChanged;

    // Back to the one empty scene (at start and when the engine is reset).
    void StartEmpty() {
        loaded.assign(1, SceneManager::EmptyScene());
        activeHandle = 0;
        loads.clear();
        nextFrameLoads.clear();
        unloads.clear();
    }

    // Scene activation runs in its stage of every frame; an engine reset starts empty again.
    void HookIntoEngine() {
        Engine& engine = Engine::Get();
        engine.loop().AddStageHook(FrameStage::FrameStart, SceneManager::RunNextFrameLoads);
        engine.loop().AddStageHook(FrameStage::SceneActivation, SceneManager::RunSceneActivation);
        engine.AddResetHook([this] { StartEmpty(); });
    }
};

namespace {

// The initializer must not reach TheState() again, since re-entering the initialization of a local
// static is undefined; StartEmpty and HookIntoEngine therefore work on the new object directly.
SceneManagerState& TheState() {
    // Never destroyed, like the engine whose hooks refer to it.
    static SceneManagerState* state = [] {
        auto* created = new SceneManagerState();
        created->StartEmpty();
        created->HookIntoEngine();
        return created;
    }();
    return *state;
}

// The catalogue can also hold scenes outside the build, so finding an entry is not enough.
const SceneEntry* BuildSceneOrLog(std::string_view nameOrPath) {
    const SceneEntry* entry = TheState().catalog.Find(nameOrPath);
    if (entry == nullptr || !entry->inBuild) {
        Debug::LogError("Scene '" + std::string(nameOrPath) +
                        "' cannot be loaded: it is not a scene of the build (see the content catalogue).");
        return nullptr;
    }
    return entry;
}

// Both kinds of failure end as nullopt with an error logged: an AssetError from reading is logged
// here, bad JSON by Parse itself.
std::optional<nlohmann::json> ReadDocument(const SceneEntry& entry) {
    try {
        return SceneFileReader::Parse(ContentFolder::Read(entry.path), entry.path);
    } catch (const AssetError& error) {
        Debug::LogError("Scene '" + entry.name + "' cannot be loaded: " + error.what());
        return std::nullopt;
    }
}

// The predicate is a plain function pointer and its lambdas cannot capture, so the handle to
// compare with is passed through as an argument.
void DestroyRoots(bool (*doomed)(const GameObject& root, int sceneHandle), int sceneHandle) {
    for (GameObject* root : World::Current().RootGameObjects()) {
        // Skips a root that an earlier destroy in this loop has already taken along.
        if (root->alive() && doomed(*root, sceneHandle))
            Object::DestroyImmediate(root);
    }
}

// Erases before raising the event, so handlers no longer find the scene among the loaded ones. The
// argument must not refer into the loaded list, or the erase would change it before the event is
// raised.
void Forget(const Scene& scene) {
    SceneManagerState& state = TheState();
    std::erase(state.loaded, scene);
    state.sceneUnloaded.Invoke(scene);
}

}  // namespace

void SceneManager::SetCatalog(SceneCatalog catalog) {
    TheState().catalog = std::move(catalog);
}

const SceneCatalog& SceneManager::catalog() {
    return TheState().catalog;
}

int SceneManager::sceneCount() {
    return static_cast<int>(TheState().loaded.size());
}

int SceneManager::sceneCountInBuildSettings() {
    return TheState().catalog.buildSceneCount();
}

Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = TheState().loaded;
    return index >= 0 && index < sceneCount() ? loaded[static_cast<std::size_t>(index)] : Scene();
}

Scene SceneManager::GetActiveScene() {
    const auto& state = TheState();
    for (const Scene& scene : state.loaded) {
        if (scene.handle() == state.activeHandle)
            return scene;
    }
    return {};
}

int SceneManager::activeSceneHandle() {
    const auto& state = TheState();
    const bool loaded = std::ranges::any_of(
        state.loaded, [&state](const Scene& scene) { return scene.handle() == state.activeHandle; });
    return loaded ? state.activeHandle : Scene().handle();
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    if (!scene.isLoaded()) {
        Debug::LogError("SetActiveScene needs a loaded scene; '" + scene.name() + "' is not loaded.");
        return false;
    }
    SceneManagerState& state = TheState();
    // Taken before the handle changes. It is an invalid Scene when the former active scene was
    // already forgotten, as in a Single load.
    const Scene previous = GetActiveScene();
    state.activeHandle = scene.handle();
    World::Current().SetActiveSceneHandle(scene.handle());
    if (!(previous == scene))
        state.activeSceneChanged.Invoke(previous, scene);
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (const Scene& scene : TheState().loaded) {
        if (scene.name() == name)
            return scene;
    }
    return {};
}

Scene SceneManager::GetSceneByPath(std::string_view path) {
    for (const Scene& scene : TheState().loaded) {
        if (scene.path() == path)
            return scene;
    }
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    const SceneEntry* entry = TheState().catalog.BuildScene(buildIndex);
    return entry != nullptr ? GetSceneByPath(entry->path) : Scene();
}

bool SceneManager::IsLoaded(int handle) {
    const auto& loaded = TheState().loaded;
    return std::any_of(loaded.begin(), loaded.end(),
                       [handle](const Scene& scene) { return scene.handle() == handle; });
}

Scene SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
    const SceneEntry* entry = BuildSceneOrLog(nameOrPath);
    if (entry == nullptr)
        return {};
    // Copied so that the rest of the call does not depend on the catalogue's entry staying in
    // place.
    const SceneEntry chosen = *entry;
    auto document = ReadDocument(chosen);
    if (!document)
        return {};
    const Scene scene = NewScene(chosen);
    TheState().nextFrameLoads.push_back({scene, std::move(*document), mode});
    return scene;
}

Scene SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const SceneEntry* entry = TheState().catalog.BuildScene(buildIndex);
    if (entry == nullptr) {
        Debug::LogError("No scene of the build has index " + std::to_string(buildIndex) + ".");
        return {};
    }
    return LoadScene(std::string(entry->path), mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath,
                                                                 LoadSceneMode mode) {
    const SceneEntry* entry = BuildSceneOrLog(nameOrPath);
    if (entry == nullptr)
        return nullptr;
    auto operation = std::make_shared<SceneLoadOperation>();
    TheState().loads.push_back({operation, *entry, mode});
    return operation;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const SceneEntry& entry,
                                                                 nlohmann::json document,
                                                                 LoadSceneMode mode) {
    auto operation = std::make_shared<SceneLoadOperation>();
    TheState().loads.push_back({operation, entry, mode, false, std::nullopt, std::move(document)});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
    SceneManagerState& state = TheState();
    // The last scene cannot be unloaded, so there is always one left to make active.
    if (!scene.isLoaded() || sceneCount() == 1) {
        Debug::LogError("Scene '" + scene.name() + "' cannot be unloaded: " +
                        (scene.isLoaded() ? "it is the only loaded scene." : "it is not loaded."));
        return nullptr;
    }
    // A second request for the same scene shares the first one's operation, and the scene is
    // unloaded once.
    for (const auto& pending : state.unloads) {
        if (pending.scene == scene)
            return pending.operation;
    }
    auto operation = std::make_shared<AsyncOperation>();
    state.unloads.push_back({operation, scene});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view nameOrPath) {
    // A path match wins over a name match. If neither is found, the invalid Scene goes on to the
    // other overload, which logs the error and returns nullptr.
    Scene scene = GetSceneByPath(nameOrPath);
    return UnloadSceneAsync(scene.IsValid() ? scene : GetSceneByName(nameOrPath));
}

MulticastEvent<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return TheState().sceneLoaded;
}

MulticastEvent<Scene>& SceneManager::sceneUnloaded() {
    return TheState().sceneUnloaded;
}

MulticastEvent<Scene, Scene>& SceneManager::activeSceneChanged() {
    return TheState().activeSceneChanged;
}

Scene SceneManager::NewScene(const SceneEntry& entry) {
    SceneManagerState& state = TheState();
    return Scene(state.nextHandle++, entry.name, entry.path, state.catalog.BuildIndexOf(entry.path));
}

// The order matters to handlers: sceneUnloaded comes first, then activeSceneChanged while the new
// scene has no objects yet, and sceneLoaded after its objects are created and awake.
void SceneManager::Activate(const Scene& scene, const nlohmann::json& document, LoadSceneMode mode) {
    SceneManagerState& state = TheState();
    if (mode == LoadSceneMode::Single) {
        DestroyRoots(
            [](const GameObject& root, int) { return root.sceneHandle() != World::kDontDestroyOnLoadScene; },
            0);
        // A copy, because Forget erases from state.loaded during the loop.
        const auto scenes = state.loaded;
        for (const Scene& loaded : scenes)
            Forget(loaded);
    }
    // Listed before SetActiveScene, which refuses a scene that is not loaded. Being active before
    // Load also lets objects created by a Single scene's Awake join that scene.
    state.loaded.push_back(scene);
    if (mode == LoadSceneMode::Single || GetActiveScene() == Scene())
        SetActiveScene(scene);
    SceneFileReader::Load(document, scene.path(), {.sceneHandle = scene.handle()});
    state.sceneLoaded.Invoke(scene, mode);
}

void SceneManager::RunNextFrameLoads() {
    // Loads asked for by these scenes' Awake wait for the frame after.
    auto loads = std::move(TheState().nextFrameLoads);
    // A moved-from vector is only promised to be valid, not empty.
    TheState().nextFrameLoads.clear();
    // Carried out in call order: after LoadScene A and then B in one frame, both Single, A is
    // created and awake before B destroys it again.
    for (const auto& load : loads)
        Activate(load.scene, load.document, load.mode);
}

void SceneManager::RunSceneActivation() {
    for (auto& load : TheState().loads) {
        if (load.read)
            continue;
        load.read = true;
        // The supplied document is moved out, which is fine because read keeps this load from
        // coming here again.
        load.document = load.supplied ? std::move(load.supplied) : ReadDocument(load.entry);
        load.operation->SetProgress(SceneLoadOperation::kReadyProgress);
    }
    ActivateReadyLoads();
    // After the activations, so the count of loaded scenes includes those just added, and a scene
    // that a Single load replaced is found already gone.
    RunUnloads();
}

void SceneManager::ActivateReadyLoads() {
    // A load whose document could not be read ignores allowSceneActivation: it completes at once
    // with an invalid scene rather than blocking the queue. A load started by an Awake in this
    // loop is still unread and ends the loop when it reaches the front.
    auto& loads = TheState().loads;
    // In start order: a load held back holds back the ones after it. Awake may start further loads.
    while (!loads.empty() && loads.front().read &&
           (!loads.front().document || loads.front().operation->allowSceneActivation())) {
        // Taken off the queue before activation, since Awake may add to the queue meanwhile.
        auto load = std::move(loads.front());
        loads.pop_front();
        if (load.document) {
            const Scene scene = NewScene(load.entry);
            Activate(scene, *load.document, load.mode);
            load.operation->SetScene(scene);
        }
        // Last, so that whoever is told of the completion finds the scene already set.
        load.operation->Complete();
    }
}

void SceneManager::RunUnloads() {
    SceneManagerState& state = TheState();
    auto unloads = std::move(state.unloads);
    state.unloads.clear();
    for (const auto& unload : unloads) {
        // Checked again because things may have changed since the request: with two scenes loaded
        // and both queued, the first goes and the second stays as the last one. The operation
        // completes either way.
        if (unload.scene.isLoaded() && sceneCount() > 1) {
            DestroyRoots([](const GameObject& root, int handle) { return root.sceneHandle() == handle; },
                         unload.scene.handle());
            Forget(unload.scene);
            // Forget has already dropped the scene, so activeSceneChanged reports an invalid
            // previous scene here.
            if (state.activeHandle == unload.scene.handle())
                SetActiveScene(state.loaded.front());
        }
        unload.operation->Complete();
    }
}

}  // namespace engine
