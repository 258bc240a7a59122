// Gives the physics components the names scenes use for them and registers the loader of physics
// materials (JSON files of the content folder, by path), when the platform library is loaded.
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/TextAsset.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/physics/colliders2d/BoxCollider2D.h"
#include "platform/physics/colliders2d/CircleCollider2D.h"
#include "platform/physics/colliders2d/Collider2D.h"
#include "platform/physics/joints/ConfigurableJoint.h"
#include "platform/physics/materials/PhysicsMaterial.h"

namespace engine {
namespace {

const bool physicsTypesRegistered = [] {
    RegisterType<Rigidbody>("Rigidbody");
    RegisterType<Collider>("Collider");
    RegisterType<BoxCollider>("BoxCollider");
    RegisterType<SphereCollider>("SphereCollider");
    RegisterType<CapsuleCollider>("CapsuleCollider");
    RegisterType<ConfigurableJoint>("ConfigurableJoint");
    RegisterType<Collider2D>("Collider2D");
    RegisterType<BoxCollider2D>("BoxCollider2D");
    RegisterType<CircleCollider2D>("CircleCollider2D");
    RegisterType<PhysicsMaterial>("PhysicsMaterial");
    AssetRegistry::Register<PhysicsMaterial>([](const AssetAddress& address) {
        return PhysicsMaterial::Load(ContentFolder::RequireFile(TextAsset::RequirePath(address)));
    });
    return true;
}();

}  // namespace
}  // namespace engine
