#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/object/Ref.h"

namespace engine {

class Component;
class GameObject;
class Prefab;
class Transform;
class TypeInfo;
struct Quaternion;
struct Vector3;

// Base of every engine object: an instance id, a name and an engine life. Objects are always owned
// through shared pointers: the world holds each live object, and code that must outlive an object's
// engine life (a suspended task of its method, a pending callback) holds its storage the same way.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const;
    virtual void SetName(std::string name);
    // False once the engine life ended (after the deferred destroy ran, or DestroyImmediate).
    bool alive() const { return alive_; }
    // The registered type of this object (methods callable by name, later serialized fields).
    const TypeInfo& type() const { return *type_; }

    // Ends the object's engine life at the end of the frame, or `delay` seconds of game time later.
    // A game object takes its components and children with it.
    static void Destroy(Object* object, float delay = 0.0f);
    static void Destroy(Object& object, float delay = 0.0f) { Destroy(&object, delay); }
    template <class T>
    static void Destroy(const Ref<T>& object, float delay = 0.0f) {
        Destroy(dynamic_cast<Object*>(object.get()), delay);
    }
    // Ends the engine life at once (tests and tools).
    static void DestroyImmediate(Object* object);
    static void DestroyImmediate(Object& object) { DestroyImmediate(&object); }
    template <class T>
    static void DestroyImmediate(const Ref<T>& object) {
        DestroyImmediate(dynamic_cast<Object*>(object.get()));
    }
    // Keeps the object's root game object when scenes are unloaded.
    static void DontDestroyOnLoad(Object* object);
    static void DontDestroyOnLoad(Object& object) { DontDestroyOnLoad(&object); }

    // A copy of `original` and everything under it, made through the same path as a scene load (the
    // copy awakes after it is complete). References inside the copied hierarchy point at the copies;
    // references to other objects are kept. The copy is named "<name>(Clone)", joins the active scene
    // and, with a parent, keeps its local position under it. Past the bounds of SpawnLimits it makes
    // nothing and gives an empty Ref.
    static Ref<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr);
    static Ref<GameObject> Instantiate(const GameObject& original, const Vector3& position,
                                       const Quaternion& rotation, Transform* parent = nullptr);
    static Ref<GameObject> Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    static Ref<GameObject> Instantiate(const Prefab& prefab, const Vector3& position,
                                       const Quaternion& rotation, Transform* parent = nullptr);
    // The copy of a component's game object; returns the copy's matching component (defined in GameObject.h).
    template <class T>
    requires std::is_base_of_v<Component, T>
    static Ref<T> Instantiate(const T& original, Transform* parent = nullptr);

    // Components of type T on game objects in the world, active ones unless includeInactive
    // (defined in GameObject.h).
    template <class T>
    static Ref<T> FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);

protected:
    explicit Object(std::string name = {});
    // An object of a game object's family: game objects name themselves and hand their components
    // their life records, so it holds neither until then.
    struct InFamily {};
    explicit Object(InFamily);

    // The life record the Refs share; none while the object has none yet (a component not attached).
    virtual std::shared_ptr<ObjectLife> SharedLife() const;
    // An own life record, made on first use: for objects outside a game object's family, and for a
    // component that found its game object's block of records full.
    std::shared_ptr<ObjectLife> OwnLife();

    // Ends the engine life: subclasses send their last messages and let go of the world here.
    virtual void EndEngineLife();

private:
    friend class GameObject;
    friend class World;
    friend class TypeRegistry;
    friend std::shared_ptr<const ObjectLife> detail::LifeOf(const Object* object);

    // What only objects outside a game object's family need, made on first use.
    struct Standalone {
        std::string name;
        std::shared_ptr<ObjectLife> life;
    };
    Standalone& standalone();

    int instanceId_;
    // The place in the world's list of the objects it holds; -1 while it holds none.
    int worldSlot_ = -1;
    const TypeInfo* type_;
    std::unique_ptr<Standalone> standalone_;
    bool alive_ = true;
    bool destroyQueued_ = false;
};

}  // namespace engine
