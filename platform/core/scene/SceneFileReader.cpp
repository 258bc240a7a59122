#include "platform/core/scene/SceneFileReader.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/JsonText.h"
#include "platform/core/loop/RunGuarded.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/HierarchyMessages.h"
#include "platform/core/object/World.h"
#include "platform/core/reflect/FieldCodec.h"

namespace engine {
namespace {

// The member `key` of a JSON object; none when the value is no object or lacks the member.
const nlohmann::json* MemberOf(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found == entry.end() ? nullptr : &*found;
}

// An id as the document writes it; integers, the usual case, without running the serializer.
std::string IdText(const nlohmann::json& id) {
    if (id.is_number_unsigned())
        return std::to_string(id.get<std::uint64_t>());
    if (id.is_number_integer())
        return std::to_string(id.get<std::int64_t>());
    return id.dump();
}

}  // namespace

SceneFileReader::SceneFileReader(const std::string& source, const Target& target)
    : target_(target),
      reader_(source, ids_, target.externals != nullptr ? *target.externals : noExternals_) {}

std::vector<GameObject*> SceneFileReader::Load(const nlohmann::json& document, const std::string& source,
                                               const Target& target) {
    SceneFileReader loader(source, target);
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        loader.reader_.Error("expected a JSON object with an \"objects\" list");
        return {};
    }
    loader.CheckMembers(document, {"objects"});
    if (document["objects"].size() > kObjectLimit) {
        loader.reader_.Error("more than " + std::to_string(kObjectLimit) +
                             " objects; nothing of it is loaded");
        return {};
    }
    // A load that fails on the way leaves nothing of itself behind.
    try {
        return loader.Build(document["objects"]);
    } catch (...) {
        loader.DestroyCreated();
        throw;
    }
}

std::vector<GameObject*> SceneFileReader::Build(const nlohmann::json& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        CreateObject(entries[i], i);
    for (std::size_t i = 0; i < objects_.size(); ++i)
        AddComponents(i);
    for (auto& pending : objects_)
        LinkParent(pending);
    for (const auto& pending : objects_)
        ReadTransform(pending);
    for (const auto& pending : components_)
        ReadComponentFields(pending);
    // Every behaviour hears that its fields were set before anything wakes.
    for (const auto& pending : components_) {
        if (auto* receiver = dynamic_cast<HierarchyMessages*>(pending.component))
            RunGuarded(pending.component, [receiver] { receiver->OnValidate(); });
    }
    return WakeRoots();
}

void SceneFileReader::DestroyCreated() {
    for (const PendingObject& pending : objects_) {
        if (pending.gameObject->alive())
            Object::DestroyImmediate(pending.gameObject);
    }
}

std::vector<GameObject*> SceneFileReader::LoadText(std::string_view text, const std::string& source) {
    const auto document = Parse(text, source);
    if (!document)
        return {};
    return Load(*document, source, {.sceneHandle = World::Current().activeSceneHandle()});
}

std::optional<nlohmann::json> SceneFileReader::Parse(std::string_view text, const std::string& source) {
    auto parsed = JsonText::TryParse(text);
    if (!parsed.value)
        Debug::LogError(source + ": not valid JSON: " + parsed.error);
    return std::move(parsed.value);
}

template <class V>
void SceneFileReader::ReadMember(const nlohmann::json& entry, const char* key, V& out) {
    if (const nlohmann::json* value = MemberOf(entry, key))
        reader_.Within(key, [&] { FieldCodec<V>::Read(*value, out, reader_); });
}

void SceneFileReader::CheckMembers(const nlohmann::json& entry,
                                   std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : entry.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            reader_.Within(key, [&] { reader_.Error("unknown member"); });
    }
}

void SceneFileReader::CreateObject(const nlohmann::json& entry, std::size_t index) {
    reader_.SetSubject("#" + std::to_string(index));
    if (!entry.is_object()) {
        reader_.WrongType("an object entry", entry);
        return;
    }
    std::string name = "GameObject";
    std::string tag = GameObject::kUntagged;
    int layer = 0;
    bool active = true;
    ReadMember(entry, "name", name);
    if (target_.rootName && objects_.empty())
        name = *target_.rootName;
    std::string subject = "'" + name + "'";
    int id = 0;
    const nlohmann::json* idValue = MemberOf(entry, "id");
    if (idValue != nullptr) {
        ReadMember(entry, "id", id);
        subject.append(" (id ").append(IdText(*idValue)).append(")");
    }
    reader_.SetSubject(subject);
    CheckMembers(entry, {"id", "name", "tag", "layer", "active", "parent", "transform", "components"});
    ReadMember(entry, "tag", tag);
    ReadMember(entry, "layer", layer);
    ReadMember(entry, "active", active);

    GameObject& created = GameObject::CreateDormant(std::move(name), active, target_.sceneHandle);
    created.SetTag(std::move(tag));
    created.SetLayer(layer);
    if (idValue != nullptr && idValue->is_number_integer() && !ids_.emplace(id, &created).second)
        reader_.Error("duplicate id " + std::to_string(id) + "; references to it name the first object");
    objects_.push_back({&created, &entry, std::move(subject)});
}

void SceneFileReader::AddComponents(std::size_t object) {
    const PendingObject& pending = objects_[object];
    reader_.SetSubject(pending.subject);
    const nlohmann::json* components = MemberOf(*pending.entry, "components");
    if (components == nullptr)
        return;
    if (!components->is_array()) {
        reader_.Within("components", [&] { reader_.WrongType("a list of components", *components); });
        return;
    }
    for (const auto& component : *components)
        AddComponent(component, object);
}

void SceneFileReader::AddComponent(const nlohmann::json& entry, std::size_t object) {
    const nlohmann::json* typeValue = MemberOf(entry, "type");
    if (typeValue == nullptr || !typeValue->is_string()) {
        reader_.Within("components",
                       [&] { reader_.WrongType("a component {\"type\": name, \"fields\": {...}}", entry); });
        return;
    }
    const auto& typeName = typeValue->get_ref<const std::string&>();
    reader_.SetSubject(objects_[object].subject, typeName);
    CheckMembers(entry, {"type", "enabled", "fields"});
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (type == nullptr) {
        reader_.Error("unknown component type");
        return;
    }
    if (!type->IsCreatableComponent() || typeName == "Transform") {
        reader_.Error("not a component type that a scene can add (a Transform comes with every object)");
        return;
    }
    auto component = objects_[object].gameObject->AddComponent(*type);
    if (component == nullptr)
        return;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
        bool enabled = true;
        ReadMember(entry, "enabled", enabled);
        behaviour->SetEnabled(enabled);
    }
    if (const nlohmann::json* fields = MemberOf(entry, "fields"))
        components_.push_back({component.get(), fields, object});
}

void SceneFileReader::LinkParent(PendingObject& pending) {
    Transform* parent = ReadParent(pending);
    pending.gameObject->transform().LinkLoaded(parent);
    pending.isRoot = parent == nullptr;
}

Transform* SceneFileReader::ReadParent(const PendingObject& pending) {
    const nlohmann::json* parentId = MemberOf(*pending.entry, "parent");
    if (parentId == nullptr || parentId->is_null())
        return nullptr;
    reader_.SetSubject(pending.subject);
    Transform* parent = nullptr;
    reader_.Within("parent", [&] {
        auto* parentObject = dynamic_cast<GameObject*>(reader_.ResolveReference({{"object", *parentId}}));
        if (parentObject == nullptr)
            return;
        if (parentObject->transform().IsChildOf(pending.gameObject->transform())) {
            reader_.Error("the parent is the object itself or one of its children; the object stays a root");
            return;
        }
        parent = &parentObject->transform();
    });
    return parent;
}

void SceneFileReader::ReadTransform(const PendingObject& pending) {
    const nlohmann::json* transformValue = MemberOf(*pending.entry, "transform");
    if (transformValue == nullptr)
        return;
    reader_.SetSubject(pending.subject, "Transform");
    const auto& values = *transformValue;
    if (!values.is_object()) {
        reader_.WrongType("a transform {\"position\", \"rotation\", \"scale\"}", values);
        return;
    }
    CheckMembers(values, {"position", "rotation", "scale"});
    Transform& transform = pending.gameObject->transform();
    Vector3 position = transform.localPosition();
    Quaternion rotation = transform.localRotation();
    Vector3 scale = transform.localScale();
    ReadMember(values, "position", position);
    ReadMember(values, "rotation", rotation);
    ReadMember(values, "scale", scale);
    transform.SetLocalPositionAndRotation(position, rotation);
    transform.SetLocalScale(scale);
}

void SceneFileReader::ReadComponentFields(const PendingComponent& pending) {
    reader_.SetSubject(objects_[pending.object].subject, pending.component->type().name());
    reader_.ReadFields(pending.component->type(), static_cast<Object*>(pending.component), *pending.fields);
}

std::vector<GameObject*> SceneFileReader::WakeRoots() {
    std::vector<GameObject*> roots;
    for (const auto& pending : objects_) {
        if (pending.isRoot)
            roots.push_back(pending.gameObject);
    }
    for (GameObject* root : roots) {
        PlaceRoot(*root);
        if (target_.wake)
            root->Wake();
    }
    return roots;
}

void SceneFileReader::PlaceRoot(GameObject& root) {
    Transform& transform = root.transform();
    if (target_.parent != nullptr) {
        // Still dormant: parenting under an active object must not wake it before its pose is set.
        const bool activeSelf = root.activeSelf_;
        root.activeSelf_ = false;
        transform.SetParent(target_.parent, false);
        root.activeSelf_ = activeSelf;
    }
    if (target_.position)
        transform.SetPosition(*target_.position);
    if (target_.rotation)
        transform.SetRotation(*target_.rotation);
}

}  // namespace engine
