#include "platform/core/object/GameObject.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/app/Debug.h"
#include "platform/core/object/World.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {
namespace {

// Runs `send` for each element of a copy, so the messages may add or remove elements.
template <class T, class F>
void ForEachCopy(const std::vector<T>& items, F&& send) {
    const std::vector<T> snapshot = items;
    for (const T& item : snapshot)
        send(item);
}

}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name) {
    auto created = std::make_shared<GameObject>(std::move(name));
    created->type_ = &TypeRegistry::Of<GameObject>();
    World& world = World::Current();
    created->sceneHandle_ = world.activeSceneHandle();
    world.Adopt(created);
    auto transform = std::make_shared<Transform>();
    created->Attach(transform, TypeRegistry::Of<Transform>());
    created->transform_ = std::move(transform);
    created->transform_->Link(nullptr);
    return Ref<GameObject>(created.get());
}

GameObject& GameObject::CreateDormant(std::string name, bool activeSelf, int sceneHandle) {
    GameObject& created = *Create(std::move(name));
    created.activeSelf_ = activeSelf;
    created.activeInHierarchy_ = false;
    created.sceneHandle_ = sceneHandle;
    return created;
}

void GameObject::Reflect(TypeBuilder<GameObject>& type) {
    type.Method("SetActive", &GameObject::SetActive);
}
ENGINE_REFLECTION(GameObject);

Transform& GameObject::transform() const {
    if (transform_ == nullptr)
        detail::ThrowNullReference();
    return *transform_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

int GameObject::sceneHandle() const {
    if (transform_ == nullptr)
        return sceneHandle_;
    return transform_->root().gameObject().sceneHandle_;
}

Ref<Component> GameObject::AddComponent(const TypeInfo& type) {
    auto component = type.CreateComponent();
    if (component == nullptr) {
        Debug::LogError("'" + type.name() + "' is not a component type that can be added.", this);
        return {};
    }
    Component* added = component.get();
    return Attach(std::move(component), type) ? Ref<Component>(added) : Ref<Component>();
}

bool GameObject::Attach(std::shared_ptr<Component> component, const TypeInfo& type) {
    if (!alive()) {
        Debug::LogError("Cannot add a component to a destroyed game object.", this);
        return false;
    }
    if (transform_ != nullptr && dynamic_cast<Transform*>(component.get()) != nullptr)
        return ReplaceTransform(std::static_pointer_cast<Transform>(std::move(component)), type);
    component->type_ = &type;
    component->Attach(std::static_pointer_cast<GameObject>(shared_from_this()));
    components_.push_back(component);
    if (activeInHierarchy_)
        component->Awaken();
    if (activeInHierarchy_)
        component->Activate();
    return true;
}

bool GameObject::ReplaceTransform(std::shared_ptr<Transform> replacement, const TypeInfo& type) {
    const std::shared_ptr<Transform> kept = transform_;
    Transform& replaced = *kept;
    const Transform& replacing = *replacement;
    if (typeid(replaced) != typeid(Transform) || typeid(replacing) == typeid(Transform)) {
        Debug::LogError(
            "'" + name() + "' already has a " + replaced.type().name() + "; a game object has one.", this);
        return false;
    }
    replacement->type_ = &type;
    replacement->Attach(std::static_pointer_cast<GameObject>(shared_from_this()));
    replacement->localPosition_ = replaced.localPosition_;
    replacement->localRotation_ = replaced.localRotation_;
    replacement->localScale_ = replaced.localScale_;
    replacement->parent_ = replaced.parent_;
    std::replace(replaced.siblings().begin(), replaced.siblings().end(), &replaced, replacement.get());
    replacement->children_ = std::move(replaced.children_);
    for (Transform* child : replacement->children_)
        child->parent_ = replacement.get();
    std::replace(components_.begin(), components_.end(), std::static_pointer_cast<Component>(kept),
                 std::static_pointer_cast<Component>(replacement));
    transform_ = replacement;
    replaced.parent_ = nullptr;
    replaced.EndEngineLife();
    if (activeInHierarchy_)
        replacement->Awaken();
    if (activeInHierarchy_)
        replacement->Activate();
    return true;
}

void GameObject::Detach(Component& component) {
    std::erase_if(components_, [&](const auto& attached) { return attached.get() == &component; });
}

void GameObject::UpdateActiveInHierarchy() {
    const Transform* parent = transform_ != nullptr ? transform_->parent() : nullptr;
    const bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy_;
    const bool active = !dying_ && activeSelf_ && parentActive;
    if (active == activeInHierarchy_)
        return;
    activeInHierarchy_ = active;
    // A message may change the state again; each step checks that the change still holds.
    ForEachCopy(components_, [&](const std::shared_ptr<Component>& component) {
        if (activeInHierarchy_ != active)
            return;
        if (active) {
            component->Awaken();
            if (activeInHierarchy_)
                component->Activate();
        } else {
            component->Deactivate();
        }
    });
    if (transform_ == nullptr || activeInHierarchy_ != active)
        return;
    ForEachCopy(transform_->children_,
                [](Transform* child) { child->gameObject().UpdateActiveInHierarchy(); });
}

void GameObject::EndEngineLife() {
    dying_ = true;
    UpdateActiveInHierarchy();
    ForEachCopy(components_, [](const std::shared_ptr<Component>& component) {
        if (component->alive())
            component->EndEngineLife();
    });
    if (transform_ != nullptr) {
        ForEachCopy(transform_->children_,
                    [](Transform* child) { Object::DestroyImmediate(&child->gameObject()); });
        transform_->Unlink();
    }
    components_.clear();
    // The transform's storage holds this object's; letting go of it here keeps the two from holding
    // each other after both lives ended.
    transform_.reset();
    Object::EndEngineLife();
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    World& world = World::Current();
    if (nameOrPath.find('/') != std::string_view::npos) {
        const bool fromRoot = nameOrPath.front() == '/';
        if (fromRoot)
            nameOrPath.remove_prefix(1);
        const auto slash = nameOrPath.find('/');
        const std::string_view first = nameOrPath.substr(0, slash);
        const std::string_view rest = slash == std::string_view::npos ? "" : nameOrPath.substr(slash + 1);
        for (GameObject* candidate : world.GameObjects()) {
            if (candidate->name() != first || (fromRoot && !candidate->transform().IsRoot()))
                continue;
            Transform* found = candidate->transform().Find(rest);
            if (found != nullptr && found->gameObject().activeInHierarchy_)
                return found->gameObject();
        }
        return {};
    }
    for (GameObject* candidate : world.GameObjects()) {
        if (candidate->activeInHierarchy_ && candidate->name() == nameOrPath)
            return *candidate;
    }
    return {};
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    auto tagged = FindGameObjectsWithTag(tag);
    return tagged.empty() ? Ref<GameObject>() : tagged.front();
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    for (GameObject* candidate : World::Current().GameObjects()) {
        if (candidate->activeInHierarchy_ && candidate->CompareTag(tag))
            found.emplace_back(candidate);
    }
    return found;
}

}  // namespace engine
