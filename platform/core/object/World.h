#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/object/BehaviourList.h"
#include "platform/core/object/TagIndex.h"

namespace engine {

class GameObject;
class MonoBehaviour;
class Object;
class Transform;

// The live engine objects and what the frame loop needs of them: the roots of the hierarchy, the
// dispatch lists, the behaviours waiting for Start, the queue of deferred destroys, and the storage
// of objects whose engine life ended this frame.
class World {
public:
    // The scene handle of game objects kept across scene loads.
    static constexpr int kDontDestroyOnLoadScene = -1;
    // The scene handle of the dormant prefab objects that fields hold: outside every scene, so no scene
    // query finds them and no scene unload destroys them.
    static constexpr int kPrefabScene = -2;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    // Takes a new object into the world, which holds it until its engine life ends.
    void Adopt(std::shared_ptr<Object> object);
    // Makes room for `count` more objects when they at least double what the world holds (a scene
    // load); smaller additions grow the list as they come.
    void Reserve(std::size_t count);
    // Every live game object of a scene (not the dormant prefab objects), in creation order.
    std::vector<GameObject*> GameObjects() const;
    // Objects whose engine life has not ended: game objects, their components and assets alike.
    std::size_t objectCount() const;
    // Game objects and assets whose engine life has not ended, their components not counted.
    std::size_t liveCount() const { return objects_.size() - objectHoles_; }
    const std::vector<Transform*>& roots() const { return roots_; }
    // The roots of the scenes' hierarchies (not the dormant prefab objects).
    std::vector<GameObject*> RootGameObjects() const;

    // The scene new root game objects join. A scene manager sets it; scene 0 until then.
    int activeSceneHandle() const { return activeSceneHandle_; }
    void SetActiveSceneHandle(int handle) { activeSceneHandle_ = handle; }

    // Ends `object`'s engine life when the destroy stage reaches game time `dueTime`.
    void QueueDestroy(Object& object, double dueTime);
    // The destroy stage: ends the life of every queued object that is due.
    void RunDueDestroys(double now);
    // Frees the storage of dead objects that nothing else holds (after the frame, outside dispatch).
    void ReleaseDead();

    TagIndex& tags() { return tags_; }

    BehaviourList& dispatchList(LifecycleCallback callback);
    void QueueStart(MonoBehaviour& behaviour);
    void CancelStart(MonoBehaviour& behaviour);
    void RunPendingStarts();

    // Destroys every object at once (a fresh world for the next test or run).
    void Clear();

private:
    friend class Object;
    friend class Transform;

    // Called by Object when its engine life ends: keeps its storage until ReleaseDead.
    void Bury(Object& object);
    void ForgetPendingStarts();
    void AddRoot(Transform& root);
    void RemoveRoot(Transform& root);
    std::vector<Transform*>& mutableRoots() { return roots_; }

    struct QueuedDestroy {
        std::shared_ptr<Object> object;
        double dueTime;
    };

    // Removes the holes that ended lives left in objects_ once they are half of it.
    void CompactObjects();

    // In creation order; an object's place is its worldSlot_, a hole once its life ended.
    std::vector<std::shared_ptr<Object>> objects_;
    std::size_t objectHoles_ = 0;
    std::vector<Transform*> roots_;
    std::vector<std::shared_ptr<Object>> dead_;
    std::vector<QueuedDestroy> destroyQueue_;
    std::vector<MonoBehaviour*> pendingStarts_;
    TagIndex tags_;
    BehaviourList updates_{LifecycleCallback::Update};
    BehaviourList fixedUpdates_{LifecycleCallback::FixedUpdate};
    BehaviourList lateUpdates_{LifecycleCallback::LateUpdate};
    int activeSceneHandle_ = 0;
};

}  // namespace engine
