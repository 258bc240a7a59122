#pragma once

#include <string>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Component;
class Transform;
class TypeInfo;
}  // namespace engine

namespace brenloch {

// Once pending is set, moves its children under the scene's components of the named type on the next
// frame: the i-th child under the i-th component in instance-id order, keeping world placement.
class DeferredReparent : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(DeferredReparent);

    void Update() override;

    std::vector<engine::Ref<engine::Transform>> children;
    bool pending = false;
    // The registered type name of the components that become the new parents.
    std::string componentType;

private:
    void Reparent();
    // The scene's active components of that type, in instance-id order.
    static std::vector<engine::Ref<engine::Component>> FindParents(const engine::TypeInfo& wanted);
};

}  // namespace brenloch
