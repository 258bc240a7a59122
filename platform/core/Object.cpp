/*
 * Handles the start and end of an engine object's life. That life is separate from the object's
 * storage: a shared ObjectLife flag says whether the object still counts as alive, and whoever
 * holds it can read it after the object is gone. Destroy queues the end with the World, while
 * DestroyImmediate ends the life within the call; both ask MayDestroy first.
 */
#include "platform/core/Object.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace engine {
namespace {

int nextInstanceId = 1;

// Gives a game object itself, a component's owner, or null for other kinds of object.
GameObject* GameObjectOf(Object* object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
        return gameObject;
    if (auto* component = dynamic_cast<Component*>(object))
        return &component->gameObject();
    return nullptr;
}

// Whether a destroy request may go ahead; a Transform only goes with its game object.
bool MayDestroy(Object* object) {
    if (object == nullptr || !object->alive())
        return false;
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Debug::LogError("A Transform cannot be destroyed on its own; destroy its game object instead.",
                        object);
        return false;
    }
    return true;
}

}  // namespace

namespace detail {

std::shared_ptr<const ObjectLife> LifeOf(const Object* object) {
    return object != nullptr ? object->life_ : nullptr;
}

void ThrowNullReference() {
    throw NullReferenceError("The referenced engine object is missing or has been destroyed.");
}

}  // namespace detail

Object::Object(std::string name)
    : instanceId_(nextInstanceId++),
      name_(std::move(name)),
      life_(std::make_shared<ObjectLife>()),
      type_(&TypeRegistry::Of<Object>()) {}

Object::~Object() {
    // Covers objects whose storage goes without EndEngineLife having run.
    life_->alive = false;
}

void Object::Destroy(Object* object, float delay) {
    if (!MayDestroy(object))
        return;
    // The due time is absolute: a delay of 1.5 asked for at time 12 gives 13.5.
    World::Current().QueueDestroy(*object, static_cast<double>(Time::time()) + delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!MayDestroy(object))
        return;
    // Keeps the storage until this call returns, even if the other owners let go meanwhile. The
    // object must already be owned by a shared_ptr.
    const auto keepStorage = object->shared_from_this();
    object->EndEngineLife();
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* gameObject = object != nullptr && object->alive() ? GameObjectOf(object) : nullptr;
    if (gameObject == nullptr)
        return;
    if (!gameObject->transform().IsRoot()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root game objects.", gameObject);
        return;
    }
    gameObject->SetSceneHandle(World::kDontDestroyOnLoadScene);
}

void Object::EndEngineLife() {
    // Cleared first, so the object already counts as dead while Bury runs.
    life_->alive = false;
    World::Current().Bury(*this);
}

}  // namespace engine
