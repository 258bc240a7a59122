/*
 * Both lookups climb the parents until they meet an answer found before, then store the result for
 * every transform on the path walked. Stored answers are not refreshed, so an instance is good
 * only while parents and bodies stay as they are.
 */
#include "platform/physics/world/BodyHierarchy.h"

#include "platform/core/object/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"

namespace engine {

BodyHierarchy::BodyHierarchy(const std::vector<Rigidbody*>& bodies) {
    own_.reserve(bodies.size());
    // emplace keeps the entry already there, so the earlier of two bodies on one object wins.
    for (Rigidbody* body : bodies)
        own_.emplace(&body->transform(), body);
}

Rigidbody* BodyHierarchy::NearestBody(const Transform& transform) {
    path_.clear();
    Rigidbody* found = nullptr;
    for (const Transform* at = &transform; at != nullptr; at = at->parent()) {
        if (const auto known = nearest_.find(at); known != nearest_.end()) {
            found = known->second;
            break;
        }
        path_.push_back(at);
        if (const auto own = own_.find(at); own != own_.end()) {
            found = own->second;
            break;
        }
    }
    for (const Transform* walked : path_)
        nearest_.emplace(walked, found);
    return found;
}

int BodyHierarchy::Depth(const Transform& transform) {
    path_.clear();
    // Starting at -1 gives a root depth 0: for a child under a root the path is child, root, and
    // walking it backwards stores root 0, child 1.
    int depth = -1;
    for (const Transform* at = &transform; at != nullptr; at = at->parent()) {
        if (const auto known = depth_.find(at); known != depth_.end()) {
            depth = known->second;
            break;
        }
        path_.push_back(at);
    }
    // The path runs from the transform up; its last entry sits right below the known depth (or is a root).
    for (auto walked = path_.rbegin(); walked != path_.rend(); ++walked)
        depth_.emplace(*walked, ++depth);
    return depth;
}

}  // namespace engine
