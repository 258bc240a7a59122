/*
 * Builds ground for navigation tests from game objects with a box collider, adding an area
 * component where one is asked for; Floor is a Box with its height and depth below ground fixed.
 */
#include "tests/support/NavGround.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/nav/NavMeshArea.h"

namespace brenloch::test {

engine::Ref<engine::BoxCollider> NavGround::Box(const std::string& name, const engine::Vector3& centre,
                                                const engine::Vector3& size, const std::string& area) {
    auto object = engine::GameObject::Create(name);
    object->transform().SetPosition(centre);
    auto box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    // Without a name no NavMeshArea is added, so the box carries no area of its own.
    if (!area.empty())
        object->AddComponent<engine::NavMeshArea>()->area = area;
    return box;
}

engine::Ref<engine::BoxCollider> NavGround::Floor(const std::string& name, float x, float z, float width,
                                                  float depth, const std::string& area) {
    // A slab 1 high centred at y = -0.5 reaches from -1 up to 0, which puts its walkable top at
    // ground level.
    return Box(name, {x, -0.5f, z}, {width, 1.0f, depth}, area);
}

}  // namespace brenloch::test
