#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/object/Component.h"
#include "platform/core/object/Transform.h"
#include "platform/core/object/World.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/core/reflect/TypeRegistry.h"

namespace engine {

// An object in the scene hierarchy: a name, a tag, a layer, an active flag, a Transform and the
// components attached to it.
class GameObject final : public Object, public ComponentQueries<GameObject> {
public:
    static constexpr const char* kUntagged = "Untagged";

    // Use Create: game objects live in the world.
    explicit GameObject(std::string name);
    ~GameObject() override;

    // A new active root game object in the active scene.
    static Ref<GameObject> Create(std::string name = "New Game Object");
    ENGINE_REFLECTED(GameObject);

    // Throws NullReferenceError once the game object is destroyed.
    Transform& transform() const;

    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    const std::string& tag() const { return *tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return *tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The scene the game object belongs to (its root's).
    int sceneHandle() const;

    // Attaches a new component; its Awake and OnEnable run at once when the game object is active.
    // A type derived from Transform replaces the plain Transform (keeping its place, children and
    // local values); a game object takes one such replacement.
    template <class T>
    Ref<T> AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        static_assert(!std::is_same_v<T, Transform>, "a game object has exactly one Transform");
        auto component = std::make_shared<T>();
        T* added = component.get();
        return Attach(std::move(component), TypeRegistry::Of<T>()) ? Ref<T>(added) : Ref<T>();
    }
    // Attaches a new component of a registered type (scenes and prefabs name their types).
    Ref<Component> AddComponent(const TypeInfo& type);

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // The first active game object with this name, or at this path ("Root/Child", "/Root" for a root).
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Component;
    template <class>
    friend class ComponentQueries;
    friend class Object;
    friend class Transform;
    friend class SceneFileReader;
    friend class TagIndex;

    // The life records of the game object (slot 0) and its first components, one allocation that the
    // Refs share.
    static constexpr std::uint8_t kLifeSlots = 8;
    // A slot of the block for a component being attached; Component::kOwnLife once the block is full.
    std::uint8_t TakeLifeSlot();
    std::shared_ptr<ObjectLife> LifeAt(std::uint8_t slot) const {
        return std::shared_ptr<ObjectLife>(lives_, lives_.get() + slot);
    }
    std::shared_ptr<ObjectLife> SharedLife() const override { return lives_; }

    // A game object with its transform, in no list of the hierarchy yet, with room for `components`
    // more components.
    static GameObject& CreateUnlinked(std::string name, std::size_t components = 0);
    // A game object that sends no messages until Wake: a load creates and wires all its objects before
    // any of them awakes. It joins the hierarchy when the load links it (Transform::LinkLoaded).
    static GameObject& CreateDormant(std::string name, bool activeSelf, int sceneHandle,
                                     std::size_t components);
    void Wake() { UpdateActiveInHierarchy(); }
    bool Attach(std::shared_ptr<Component> component, const TypeInfo& type);
    bool ReplaceTransform(std::shared_ptr<Transform> replacement, const TypeInfo& type);
    void Detach(Component& component);
    void SetSceneHandle(int handle) { sceneHandle_ = handle; }
    // An object whose engine life is ending, holding its storage, and its children to end first.
    struct Ending {
        std::shared_ptr<GameObject> object;
        std::vector<Ref<GameObject>> children;
        std::size_t next = 0;
    };

    // Recomputes activeInHierarchy from the own flag and the parent, sending the messages of the
    // change to the components and the children.
    void UpdateActiveInHierarchy();
    // The same for this object alone; true when its children must follow the change.
    bool UpdateOwnActiveState();
    void EndEngineLife() override;
    // Deactivates the object and ends its components' lives; FinishEnding, once the children are gone,
    // takes it out of the hierarchy and the world.
    Ending BeginEnding();
    void FinishEnding();

    // Calls visit(gameObject) over this object and its descendants (depth first) or its ancestors,
    // until visit returns true.
    template <class F>
    void VisitDescendants(bool includeInactive, F&& visit) const;
    template <class F>
    void VisitAncestors(bool includeInactive, F&& visit) const;
    template <class T>
    bool CollectComponents(std::vector<Ref<T>>& found, bool firstOnly) const;
    template <class T>
    Ref<T> FirstComponent() const;
    const GameObject& queryOrigin() const { return *this; }

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dying_ = false;
    std::uint8_t usedLifeSlots_ = 1;
    std::string name_;
    std::shared_ptr<ObjectLife> lives_;
    std::shared_ptr<Transform> transform_;
    std::vector<std::shared_ptr<Component>> components_;
    // The interned text (TagIndex::Intern) and the place on the world's list of the tag.
    const std::string* tag_;
    int tagSlot_ = -1;
    int layer_ = 0;
    int sceneHandle_ = 0;
};

template <class T>
bool GameObject::CollectComponents(std::vector<Ref<T>>& found, bool firstOnly) const {
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            found.emplace_back(match);
            if (firstOnly)
                return true;
        }
    }
    return false;
}

template <class T>
Ref<T> GameObject::FirstComponent() const {
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get()))
            return Ref<T>(match);
    }
    return {};
}

template <class F>
void GameObject::VisitDescendants(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_)
        return;
    std::vector<const GameObject*> pending{this};
    while (!pending.empty()) {
        const GameObject* at = pending.back();
        pending.pop_back();
        if (visit(*at))
            return;
        const Transform& transform = *at->transform_;
        for (int i = transform.childCount() - 1; i >= 0; --i) {
            const GameObject& child = transform.GetChild(i).gameObject();
            if (includeInactive || child.activeInHierarchy_)
                pending.push_back(&child);
        }
    }
}

template <class F>
void GameObject::VisitAncestors(bool includeInactive, F&& visit) const {
    for (const Transform* at = transform_.get(); at != nullptr; at = at->parent()) {
        const GameObject& gameObject = at->gameObject();
        if ((includeInactive || gameObject.activeInHierarchy_) && visit(gameObject))
            return;
    }
}

template <class Self>
template <class T>
Ref<T> ComponentQueries<Self>::GetComponent() const {
    return static_cast<const Self&>(*this).queryOrigin().template FirstComponent<T>();
}

template <class Self>
template <class T>
std::vector<Ref<T>> ComponentQueries<Self>::Query(Scope scope, bool includeInactive, bool firstOnly) const {
    const GameObject& origin = static_cast<const Self&>(*this).queryOrigin();
    std::vector<Ref<T>> found;
    auto collect = [&](const GameObject& at) { return at.CollectComponents(found, firstOnly); };
    switch (scope) {
        case Scope::Own:
            collect(origin);
            break;
        case Scope::Children:
            origin.VisitDescendants(includeInactive, collect);
            break;
        case Scope::Parents:
            origin.VisitAncestors(includeInactive, collect);
            break;
    }
    return found;
}

template <class T>
requires std::is_base_of_v<Component, T> Ref<T> Object::Instantiate(const T& original, Transform* parent) {
    const auto& siblings = original.gameObject().components();
    const auto index = std::find_if(siblings.begin(), siblings.end(),
                                    [&](const auto& component) { return component.get() == &original; }) -
                       siblings.begin();
    Ref<GameObject> clone = Instantiate(original.gameObject(), parent);
    if (clone == nullptr || index >= static_cast<std::ptrdiff_t>(clone->components().size()))
        return {};
    return Ref<T>(dynamic_cast<T*>(clone->components()[static_cast<std::size_t>(index)].get()));
}

template <class T>
std::vector<Ref<T>> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<Ref<T>> found;
    for (const GameObject* gameObject : World::Current().GameObjects()) {
        if (includeInactive || gameObject->activeInHierarchy()) {
            for (auto& component : gameObject->GetComponents<T>())
                found.push_back(std::move(component));
        }
    }
    return found;
}

template <class T>
Ref<T> Object::FindObjectOfType(bool includeInactive) {
    for (const GameObject* gameObject : World::Current().GameObjects()) {
        if (!includeInactive && !gameObject->activeInHierarchy())
            continue;
        if (auto component = gameObject->GetComponent<T>())
            return component;
    }
    return {};
}

}  // namespace engine
