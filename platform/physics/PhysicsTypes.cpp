// Gives the physics components the names scenes use for them, when the platform library is loaded.
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace engine {
namespace {

const bool registered = [] {
    RegisterType<Rigidbody>("Rigidbody");
    RegisterType<Collider>("Collider");
    RegisterType<BoxCollider>("BoxCollider");
    RegisterType<SphereCollider>("SphereCollider");
    RegisterType<CapsuleCollider>("CapsuleCollider");
    RegisterType<ConfigurableJoint>("ConfigurableJoint");
    return true;
}();

}  // namespace
}  // namespace engine
