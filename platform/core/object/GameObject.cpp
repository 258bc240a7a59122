/*
 * Creates game objects, attaches their components, carries active-state changes down the hierarchy
 * and ends objects with their subtrees. Create goes through CreateUnlinked, which adopts the
 * object into the current World and attaches its Transform before linking it. State changes and
 * endings send messages over a copy of the component list, since a message may alter the list or
 * the state. Ending has two halves: BeginEnding on the way down, FinishEnding once the children
 * are done.
 */
#include "platform/core/object/GameObject.h"

#include <algorithm>
#include <array>
#include <span>
#include <typeinfo>

#include "platform/core/app/Debug.h"
#include "platform/core/object/World.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {
namespace {

// Runs `send` for each element of a copy, so the messages may add or remove elements. A game object
// has few components: a copy of up to kInlineCopy of them stays on the stack.
template <class T, class F>
void ForEachCopy(const std::vector<T>& items, F&& send) {
    constexpr std::size_t kInlineCopy = 4;
    std::array<T, kInlineCopy> inlineCopy;
    std::vector<T> heapCopy;
    std::span<const T> snapshot;
    if (items.size() <= kInlineCopy) {
        std::copy(items.begin(), items.end(), inlineCopy.begin());
        // Covers only the filled part: with 3 items the fourth array element stays empty and is
        // not sent.
        snapshot = std::span<const T>(inlineCopy.data(), items.size());
    } else {
        heapCopy = items;
        snapshot = heapCopy;
    }
    for (const T& item : snapshot)
        send(item);
}

const std::string& UntaggedText() {
    static const std::string& untagged = TagIndex::Intern(GameObject::kUntagged);
    return untagged;
}

}  // namespace

GameObject::GameObject(std::string name) : Object(InFamily{}), name_(std::move(name)), tag_(&UntaggedText()) {
    const auto lives = std::make_shared<std::array<ObjectLife, kLifeSlots>>();
    // Points at record 0 but shares ownership of the whole array, so a pointer to one record keeps
    // the block alive.
    lives_ = std::shared_ptr<ObjectLife>(lives, lives->data());
}

GameObject::~GameObject() {
    lives_->alive = false;
}

Ref<GameObject> GameObject::Create(std::string name) {
    GameObject& created = CreateUnlinked(std::move(name));
    created.transform_->Link(nullptr);
    return created;
}

GameObject& GameObject::CreateUnlinked(std::string name, std::size_t components) {
    auto created = std::make_shared<GameObject>(std::move(name));
    created->components_.reserve(1 + components);
    created->type_ = &TypeRegistry::Of<GameObject>();
    World& world = World::Current();
    created->sceneHandle_ = world.activeSceneHandle();
    world.Adopt(created);
    world.tags().Join(*created);
    auto transform = std::make_shared<Transform>();
    // transform_ is still null, so Attach takes its ordinary path instead of ReplaceTransform. The
    // new object counts as active, so the Transform awakes here.
    created->Attach(transform, TypeRegistry::Of<Transform>());
    created->transform_ = std::move(transform);
    return *created;
}

GameObject& GameObject::CreateDormant(std::string name, bool activeSelf, int sceneHandle,
                                      std::size_t components) {
    GameObject& created = CreateUnlinked(std::move(name), components);
    created.activeSelf_ = activeSelf;
    // While this is false, Attach adds components without awakening them. Wake later compares it
    // with the computed state and sends the messages then.
    created.activeInHierarchy_ = false;
    created.sceneHandle_ = sceneHandle;
    return created;
}

void GameObject::Reflect(TypeBuilder<GameObject>& type) {
    type.Method("SetActive", &GameObject::SetActive);
}
ENGINE_REFLECTION(GameObject);

void GameObject::SetTag(std::string tag) {
    if (*tag_ == tag)
        return;
    const bool listed = tagSlot_ >= 0;
    TagIndex& tags = World::Current().tags();
    // tagSlot_ is a place on the old tag's list, so the object leaves before tag_ changes. An
    // unlisted object only swaps its text.
    if (listed)
        tags.Leave(*this);
    tag_ = &TagIndex::Intern(tag);
    if (listed)
        tags.Join(*this);
}

std::uint8_t GameObject::TakeLifeSlot() {
    // Counting starts at 1, so the first seven components get records 1 to 7 and later ones
    // kOwnLife. Slots are not given back, so a new component cannot revive the record of an ended
    // one.
    return usedLifeSlots_ < kLifeSlots ? usedLifeSlots_++ : Component::kOwnLife;
}

Transform& GameObject::transform() const {
    if (transform_ == nullptr)
        detail::ThrowNullReference();
    return *transform_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    // Under an inactive parent only the own flag changes: the computed state stays false and no
    // message goes out.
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
    // Taken before the move, which leaves component empty.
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
    // Tested again because EngineAwake may have deactivated the object.
    if (activeInHierarchy_)
        component->Activate();
    return true;
}

bool GameObject::ReplaceTransform(std::shared_ptr<Transform> replacement, const TypeInfo& type) {
    // Holds the old Transform through the swap, as components_ and transform_ both let go of it
    // below.
    const std::shared_ptr<Transform> kept = transform_;
    Transform& replaced = *kept;
    const Transform& replacing = *replacement;
    // Passes only when the present one is exactly Transform and the new one is a derived type, so
    // a second replacement is refused.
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
    // Children point to their parent by raw pointer, so each must be redirected before the old
    // Transform goes.
    for (Transform* child : replacement->children())
        child->parent_ = replacement.get();
    // The children's world values are now derived through the replacement.
    ++Transform::changeCount_;
    // Swapped in place, so the other components keep the index by which Instantiate finds a
    // component's counterpart in a clone.
    std::replace(components_.begin(), components_.end(), std::static_pointer_cast<Component>(kept),
                 std::static_pointer_cast<Component>(replacement));
    transform_ = replacement;
    replaced.parent_ = nullptr;
    // Runs after transform_ is switched, so messages sent by the ending already reach the
    // replacement through the game object.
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
    // This object first: most have no children, and need no list of objects still to update.
    if (!alive() || !UpdateOwnActiveState() || transform_->children().empty())
        return;
    // A list of objects still to update rather than recursion, so any depth of hierarchy is safe.
    std::vector<Ref<GameObject>> pending;
    const auto pushChildren = [&pending](const GameObject& parent) {
        const auto& children = parent.transform_->children();
        // Pushed in reverse because the list is popped from its end: for children A, B, A and its
        // subtree are updated before B.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.emplace_back(&(*child)->gameObject());
    };
    pushChildren(*this);
    while (!pending.empty()) {
        const Ref<GameObject> at = std::move(pending.back());
        pending.pop_back();
        // A message may have destroyed the object since it was listed. One whose state did not
        // change ends the walk on its branch.
        if (at != nullptr && at->UpdateOwnActiveState())
            pushChildren(*at);
    }
}

bool GameObject::UpdateOwnActiveState() {
    const Transform* parent = transform_ != nullptr ? transform_->parent() : nullptr;
    const bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy_;
    // All three must hold: an object with activeSelf_ true under an inactive parent comes out
    // false, and a dying one stays false whatever SetActive sets.
    const bool active = !dying_ && activeSelf_ && parentActive;
    if (active == activeInHierarchy_)
        return false;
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
    // False when a message left the state different: the nested update has dealt with the
    // children, which must not follow the outdated change.
    return transform_ != nullptr && activeInHierarchy_ == active;
}

void GameObject::EndEngineLife() {
    // Each child ends before its parent finishes and each subtree in turn, as a recursion would have
    // them; the walk keeps its frames here rather than on the stack.
    std::vector<Ending> walk;
    walk.push_back(BeginEnding());
    while (!walk.empty()) {
        Ending& top = walk.back();
        if (top.next == top.children.size()) {
            top.object->FinishEnding();
            walk.pop_back();
            continue;
        }
        // Copied out before push_back, which may move the frames and leave top dangling. For P
        // with children A and B the order is begin P, begin A, finish A, begin B, finish B, finish
        // P.
        const Ref<GameObject> child = top.children[top.next++];
        if (child != nullptr)
            walk.push_back(child->BeginEnding());
    }
}

GameObject::Ending GameObject::BeginEnding() {
    // Set before the update, so the whole subtree is deactivated before any component here gets
    // EngineDestroyed.
    dying_ = true;
    UpdateActiveInHierarchy();
    ForEachCopy(components_, [](const std::shared_ptr<Component>& component) {
        // An earlier component's message may have ended this one, which is still in the copy.
        if (component->alive())
            component->EndEngineLife();
    });
    Ending ending{std::static_pointer_cast<GameObject>(shared_from_this()), {}};
    if (transform_ != nullptr) {
        // The Transform has already left components_, but transform_ still holds it, so its
        // children can be read. Listing them after the messages includes changes those made.
        for (Transform* child : transform_->children())
            ending.children.emplace_back(&child->gameObject());
    }
    return ending;
}

void GameObject::FinishEnding() {
    if (transform_ != nullptr)
        transform_->Unlink();
    components_.clear();
    // The transform's storage holds this object's; letting go of it here keeps the two from holding
    // each other after both lives ended.
    transform_.reset();
    World::Current().tags().Leave(*this);
    Object::EndEngineLife();
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    World& world = World::Current();
    if (nameOrPath.find('/') != std::string_view::npos) {
        const bool fromRoot = nameOrPath.front() == '/';
        if (fromRoot)
            nameOrPath.remove_prefix(1);
        // "/Root/Child/Arm" gives first "Root" and rest "Child/Arm", and the candidate must be a
        // root. Without the leading slash, the path may start at an object of that name at any
        // depth.
        const auto slash = nameOrPath.find('/');
        const std::string_view first = nameOrPath.substr(0, slash);
        const std::string_view rest = slash == std::string_view::npos ? "" : nameOrPath.substr(slash + 1);
        for (GameObject* candidate : world.GameObjects()) {
            if (candidate->name() != first || (fromRoot && !candidate->transform().IsRoot()))
                continue;
            Transform* found = candidate->transform().Find(rest);
            // A missing or inactive result does not end the search, as another object with the
            // same first name may lead to an active one.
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
    // Gathers the full list to take its first entry, so it costs as much as
    // FindGameObjectsWithTag.
    auto tagged = FindGameObjectsWithTag(tag);
    return tagged.empty() ? Ref<GameObject>() : tagged.front();
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    for (GameObject* candidate : World::Current().tags().Members(tag)) {
        // Objects whose root is in the prefab scene are left out even when active.
        if (candidate->activeInHierarchy_ && candidate->sceneHandle() != World::kPrefabScene)
            found.emplace_back(candidate);
    }
    return found;
}

}  // namespace engine
