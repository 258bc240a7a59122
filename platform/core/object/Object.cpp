/*
 * Gives engine objects their ids, names and life records, and carries out destroying and cloning.
 * Destroy requests pass one shared check, then wait in the world's queue or end the life at once;
 * ending it clears the object's own flag and the record its Refs share, then hands the object to
 * the world. A game object is cloned by writing it out as a document and loading that, while a
 * prefab already holds a document and goes straight to the same loader.
 */
#include "platform/core/object/Object.h"

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/SpawnLimits.h"
#include "platform/core/object/World.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/core/scene/Prefab.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/core/scene/SceneWriter.h"

namespace engine {
namespace {

// Raised without synchronization, so objects must not be constructed on several threads at once.
int nextInstanceId = 1;

// The object itself or the one its component sits on; null for null and for objects of other
// kinds.
GameObject* GameObjectOf(Object* object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
        return gameObject;
    if (auto* component = dynamic_cast<Component*>(object))
        return &component->gameObject();
    return nullptr;
}

// Whether a destroy request may go ahead; a Transform only goes with its game object.
bool MayDestroy(Object* object) {
    // Null and already destroyed objects are ignored silently, so destroying something twice does
    // no harm.
    if (object == nullptr || !object->alive())
        return false;
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Debug::LogError("A Transform cannot be destroyed on its own; destroy its game object instead.",
                        object);
        return false;
    }
    return true;
}

// Loads a document into the active scene as a clone; returns its first root.
Ref<GameObject> LoadClone(const nlohmann::json& document, const std::string& source,
                          SceneFileReader::Target target, const std::string& originalName) {
    target.sceneHandle = World::Current().activeSceneHandle();
    // A root "Crate" becomes "Crate(Clone)", and a clone of that clone "Crate(Clone)(Clone)".
    target.rootName = originalName + "(Clone)";
    auto roots = SceneFileReader::Load(document, source, target);
    return roots.empty() ? Ref<GameObject>() : Ref<GameObject>(roots.front());
}

Ref<GameObject> CloneOf(const GameObject& original, SceneFileReader::Target target) {
    if (!original.alive()) {
        Debug::LogError("Cannot instantiate a destroyed game object.");
        return {};
    }
    // Before the copy is written, so that what the bound refuses costs nothing.
    if (!SpawnLimits::Admit(original.name()))
        return {};
    auto written = SceneWriter::Write({&original});
    // The target only borrows this list of outside references, so `written` has to stay in scope
    // until the load returns.
    target.externals = &written.externals;
    return LoadClone(written.document, "clone of '" + original.name() + "'", target, original.name());
}

Ref<GameObject> InstanceOf(const Prefab& prefab, SceneFileReader::Target target) {
    const auto& objects = prefab.document().value("objects", nlohmann::json::array());
    // The first object's name stands for the whole prefab, both in the limit check and in the
    // clone's name; "GameObject" fills in when the list is missing or empty or that object is
    // unnamed.
    const std::string name = objects.empty() ? "GameObject" : objects.front().value("name", "GameObject");
    if (!SpawnLimits::Admit(name))
        return {};
    return LoadClone(prefab.document(), prefab.source(), target, name);
}

}  // namespace

namespace detail {

std::shared_ptr<const ObjectLife> LifeOf(const Object* object) {
    return object != nullptr ? object->SharedLife() : nullptr;
}

void ThrowNullReference() {
    throw NullReferenceError("The referenced engine object is missing or has been destroyed.");
}

}  // namespace detail

// An empty name allocates nothing, as name() already answers with an empty string for an object
// without Standalone.
Object::Object(std::string name) : Object(InFamily{}) {
    if (!name.empty())
        standalone().name = std::move(name);
}

// The type starts as plain Object, whichever derived class is being built.
Object::Object(InFamily) : instanceId_(nextInstanceId++), type_(&TypeRegistry::Of<Object>()) {}

// Refs can hold the record longer than the object exists, so it is marked dead here too, for
// storage that goes without EndEngineLife having run.
Object::~Object() {
    if (standalone_ != nullptr && standalone_->life != nullptr)
        standalone_->life->alive = false;
}

Object::Standalone& Object::standalone() {
    if (standalone_ == nullptr)
        standalone_ = std::make_unique<Standalone>();
    return *standalone_;
}

std::shared_ptr<ObjectLife> Object::SharedLife() const {
    // Made when first asked for: an object that no Ref names never needs one.
    return const_cast<Object*>(this)->OwnLife();
}

std::shared_ptr<ObjectLife> Object::OwnLife() {
    auto& life = standalone().life;
    if (life == nullptr) {
        life = std::make_shared<ObjectLife>();
        // Copies the current state: a record first asked for after the engine life ended must
        // start dead, or new Refs would take the object for a live one.
        life->alive = alive_;
    }
    return life;
}

const std::string& Object::name() const {
    static const std::string noName;
    return standalone_ != nullptr ? standalone_->name : noName;
}

void Object::SetName(std::string name) {
    standalone().name = std::move(name);
}

void Object::Destroy(Object* object, float delay) {
    if (!MayDestroy(object))
        return;
    // The due time is kept as a double: at 12.5 seconds a delay of 2 gives 14.5, and a delay of 0
    // gives 12.5. The object stays alive until the world carries the request out.
    World::Current().QueueDestroy(*object, static_cast<double>(Time::time()) + delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!MayDestroy(object))
        return;
    // Ending the life may release the world's hold on the object, so this pointer keeps the
    // storage until the call has returned. The object must already be owned by a shared pointer,
    // or shared_from_this throws.
    const auto keepStorage = object->shared_from_this();
    object->EndEngineLife();
}

void Object::DontDestroyOnLoad(Object* object) {
    // A component stands for its game object here. A child is refused with a warning and stays in
    // its scene.
    GameObject* gameObject = object != nullptr && object->alive() ? GameObjectOf(object) : nullptr;
    if (gameObject == nullptr)
        return;
    if (!gameObject->transform().IsRoot()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root game objects.", gameObject);
        return;
    }
    gameObject->SetSceneHandle(World::kDontDestroyOnLoadScene);
}

Ref<GameObject> Object::Instantiate(const GameObject& original, Transform* parent) {
    return CloneOf(original, {.parent = parent});
}

Ref<GameObject> Object::Instantiate(const GameObject& original, const Vector3& position,
                                    const Quaternion& rotation, Transform* parent) {
    return CloneOf(original, {.parent = parent, .position = position, .rotation = rotation});
}

Ref<GameObject> Object::Instantiate(const Prefab& prefab, Transform* parent) {
    return InstanceOf(prefab, {.parent = parent});
}

Ref<GameObject> Object::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent) {
    return InstanceOf(prefab, {.parent = parent, .position = position, .rotation = rotation});
}

void Object::EndEngineLife() {
    // Cleared before SharedLife is called, which may make the record only now and copy this flag
    // into it. Bury comes last, when both flags already say the object is dead.
    alive_ = false;
    if (const auto life = SharedLife())
        life->alive = false;
    World::Current().Bury(*this);
}

}  // namespace engine
