/*
 * Keeps the list of live engine objects together with the hierarchy roots, and runs two queues of
 * postponed work: destroys and Start calls. An object enters through Adopt and gets a slot; when
 * its life ends, Bury empties the slot and hands the storage to dead_, so pointers still in use
 * stay valid until ReleaseDead. Slots are stored in the objects themselves, so code that moves an
 * entry must update them. A destroy can compact objects_, which is why no loop here destroys while
 * walking it.
 */
#include "platform/core/object/World.h"

#include <algorithm>

#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"

namespace engine {

World::World() = default;

World::~World() {
    Clear();
}

World& World::Current() {
    return Engine::Get().world();
}

void World::Adopt(std::shared_ptr<Object> object) {
    object->worldSlot_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(object));
}

void World::Reserve(std::size_t count) {
    // With 100 slots in use, a count of 20 returns here and a count of 100 reserves 200. Reserving
    // exactly for small additions could reallocate on each call and defeat the vector's own
    // geometric growth.
    if (count < objects_.size())
        return;
    objects_.reserve(objects_.size() + count);
}

std::vector<GameObject*> World::GameObjects() const {
    // Down from the roots, whose scene is known, rather than up from each object to its root.
    std::vector<GameObject*> found;
    std::vector<const Transform*> pending;
    for (const Transform* root : roots_) {
        if (root->gameObject().sceneHandle() != kPrefabScene)
            pending.push_back(root);
        while (!pending.empty()) {
            // Taking from the back visits the last child first; the sort below makes the order of
            // this walk irrelevant.
            const Transform* at = pending.back();
            pending.pop_back();
            found.push_back(&at->gameObject());
            for (int i = 0; i < at->childCount(); ++i)
                pending.push_back(&at->GetChild(i));
        }
    }
    std::ranges::sort(found, {}, &GameObject::GetInstanceID);
    return found;
}

std::size_t World::objectCount() const {
    std::size_t count = liveCount();
    for (const auto& object : objects_) {
        if (const auto* gameObject = dynamic_cast<const GameObject*>(object.get()))
            count += gameObject->components().size();
    }
    return count;
}

std::vector<GameObject*> World::RootGameObjects() const {
    std::vector<GameObject*> found;
    found.reserve(roots_.size());
    for (Transform* root : roots_) {
        if (root->gameObject().sceneHandle() != kPrefabScene)
            found.push_back(&root->gameObject());
    }
    return found;
}

void World::QueueDestroy(Object& object, double dueTime) {
    destroyQueue_.push_back({object.shared_from_this(), dueTime});
}

void World::RunDueDestroys(double now) {
    // Destroys requested by OnDestroy messages of this pass are done in the same pass.
    for (bool destroyedAny = true; destroyedAny;) {
        destroyedAny = false;
        // Entries still waiting go to the front and due ones to the back, both in queue order. At
        // time 5, due times 3, 7, 5 leave 7 queued and make 3 and 5 ready.
        auto due = std::stable_partition(destroyQueue_.begin(), destroyQueue_.end(),
                                         [now](const QueuedDestroy& queued) { return queued.dueTime > now; });
        // Moved out first because a destroy may queue more, which would invalidate iterators into
        // destroyQueue_.
        std::vector<QueuedDestroy> ready(std::make_move_iterator(due),
                                         std::make_move_iterator(destroyQueue_.end()));
        destroyQueue_.erase(due, destroyQueue_.end());
        for (auto& queued : ready) {
            // An object queued twice, or ended by an earlier destroy of this pass, is skipped.
            if (!queued.object->alive())
                continue;
            Object::DestroyImmediate(queued.object.get());
            destroyedAny = true;
        }
    }
}

void World::ReleaseDead() {
    // Releasing storage may run destructors that end further lives (a held task's owner, say).
    while (!dead_.empty()) {
        // The batch is freed at the end of each round, with dead_ already empty and ready for what
        // its destructors bury.
        auto released = std::move(dead_);
        dead_.clear();
    }
}

void World::Bury(Object& object) {
    dead_.push_back(object.shared_from_this());
    if (object.worldSlot_ < 0)
        return;
    objects_[static_cast<std::size_t>(object.worldSlot_)].reset();
    object.worldSlot_ = -1;
    // Of 10 slots, the fifth hole gives 10 > 10 and changes nothing; the sixth gives 12 and
    // compacts.
    if (++objectHoles_ * 2 > objects_.size())
        CompactObjects();
}

void World::CompactObjects() {
    std::size_t kept = 0;
    for (auto& object : objects_) {
        if (object == nullptr)
            continue;
        object->worldSlot_ = static_cast<int>(kept);
        // Entries only move toward the front, so nothing unread is overwritten and creation order
        // holds.
        objects_[kept++] = std::move(object);
    }
    objects_.resize(kept);
    objectHoles_ = 0;
}

void World::AddRoot(Transform& root) {
    roots_.push_back(&root);
}

void World::RemoveRoot(Transform& root) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &root), roots_.end());
}

BehaviourList& World::dispatchList(LifecycleCallback callback) {
    switch (callback) {
        case LifecycleCallback::Update:
            return updates_;
        case LifecycleCallback::FixedUpdate:
            return fixedUpdates_;
        case LifecycleCallback::LateUpdate:
            return lateUpdates_;
    }
    return updates_;
}

void World::QueueStart(MonoBehaviour& behaviour) {
    if (behaviour.startSlot_ >= 0)
        return;
    behaviour.startSlot_ = static_cast<int>(pendingStarts_.size());
    pendingStarts_.push_back(&behaviour);
}

void World::CancelStart(MonoBehaviour& behaviour) {
    if (behaviour.startSlot_ < 0)
        return;
    // Nulled rather than erased, so the slots of the others and the index of a running
    // RunPendingStarts stay right.
    pendingStarts_[static_cast<std::size_t>(behaviour.startSlot_)] = nullptr;
    behaviour.startSlot_ = -1;
}

void World::RunPendingStarts() {
    // Behaviours created by a Start get theirs in the same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        MonoBehaviour* behaviour = pendingStarts_[i];
        if (behaviour != nullptr)
            behaviour->RunStart();
    }
    pendingStarts_.clear();
}

void World::ForgetPendingStarts() {
    for (MonoBehaviour* behaviour : pendingStarts_) {
        if (behaviour != nullptr)
            behaviour->startSlot_ = -1;
    }
    pendingStarts_.clear();
}

void World::Clear() {
    // Relies on each destroy taking its root out of roots_; otherwise the loop would not end.
    while (!roots_.empty())
        Object::DestroyImmediate(&roots_.back()->gameObject());
    // What is left outside the hierarchy (assets), in creation order: walked once from a list of its
    // own, as each destroy leaves a hole in the world's list until the list is compacted. A destroy
    // that makes objects of its own is followed by another pass.
    while (liveCount() > 0) {
        std::vector<std::shared_ptr<Object>> left;
        left.reserve(liveCount());
        for (const auto& object : objects_) {
            if (object != nullptr)
                left.push_back(object);
        }
        for (const auto& object : left) {
            // An earlier destroy may have ended this one; the copied pointer still keeps its
            // storage readable.
            if (object->alive())
                Object::DestroyImmediate(object.get());
        }
    }
    destroyQueue_.clear();
    // Writes to the behaviours it lists, so it has to run before ReleaseDead frees them.
    ForgetPendingStarts();
    updates_.Clear();
    fixedUpdates_.Clear();
    lateUpdates_.Clear();
    ReleaseDead();
    activeSceneHandle_ = 0;
}

}  // namespace engine
