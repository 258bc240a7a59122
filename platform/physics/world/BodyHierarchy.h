#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

class Rigidbody;
class Transform;

// What one rebuild of the physics structure asks of the hierarchy: the running body a transform belongs
// to (the nearest on its object or above) and how deep the transform sits. Each transform is walked
// once however many colliders share it or sit below it, so a rebuild costs what the hierarchy holds,
// not colliders times components or depth.
class BodyHierarchy {
public:
    explicit BodyHierarchy(const std::vector<Rigidbody*>& bodies);

    Rigidbody* NearestBody(const Transform& transform);
    int Depth(const Transform& transform);

private:
    // The body each object of a running body carries, the first created when it carries two.
    std::unordered_map<const Transform*, Rigidbody*> own_;
    std::unordered_map<const Transform*, Rigidbody*> nearest_;
    std::unordered_map<const Transform*, int> depth_;
    std::vector<const Transform*> path_;
};

}  // namespace engine
