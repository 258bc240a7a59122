/*
 * Builds game objects from a scene or prefab document in passes over all its objects: create them
 * dormant, add components, link parents, read transforms, read component fields, send OnValidate,
 * then place and wake the roots. Since ids are gathered in the first pass, a parent or field may
 * name an object further down the list. objects_ and components_ carry the work between passes
 * with pointers into the document, which must therefore outlive the load. Bad entries are reported
 * through reader_ and skipped or given defaults, while an exception destroys what the load
 * created.
 */
#include "platform/core/scene/SceneFileReader.h"

#include <algorithm>
#include <array>
#include <span>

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

// The members of a JSON object that a reader knows, found in one pass over it, in the order of the
// names it was asked for; none for a value that is no object.
template <std::size_t N>
struct KnownMembers {
    // values[i] belongs to names[i]. Null means the member is absent; a member written as JSON
    // null still has a pointer.
    std::array<const nlohmann::json*, N> values{};
    // Lets callers run ReportUnknownMembers, a second pass over the members, only when there is
    // something to report.
    bool anyUnknown = false;
};

template <std::size_t N>
KnownMembers<N> FindKnownMembers(const nlohmann::json& entry, const std::array<std::string_view, N>& names) {
    KnownMembers<N> found;
    if (!entry.is_object())
        return found;
    // Over the members as stored, without the JSON iterator's checks of the value's kind at each step.
    for (const auto& [key, value] : entry.get_ref<const nlohmann::json::object_t&>()) {
        const auto name = std::find(names.begin(), names.end(), std::string_view(key));
        if (name == names.end()) {
            found.anyUnknown = true;
        } else {
            found.values[static_cast<std::size_t>(name - names.begin())] = &value;
        }
    }
    return found;
}

void ReportUnknownMembers(FieldReader& reader, const nlohmann::json& entry,
                          std::span<const std::string_view> known) {
    for (const auto& [key, value] : entry.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            reader.Within(key, [&] { reader.Error("unknown member"); });
    }
}

// Reads a member found before (none when absent) into `out`, the messages naming it `key`.
template <class V>
void ReadFound(FieldReader& reader, const nlohmann::json* value, std::string_view key, V& out) {
    // An absent member leaves `out` untouched, so callers put the default in it beforehand.
    if (value != nullptr)
        reader.Within(key, [&] { FieldCodec<V>::Read(*value, out, reader); });
}

// The layers an object can be on, as many as the layer table names.
constexpr int kLayerCount = 32;

// The order must match ObjectMember, whose values index what FindKnownMembers returns for these
// names.
constexpr std::array<std::string_view, 8> kObjectMembers = {"id",     "name",   "tag",       "layer",
                                                            "active", "parent", "transform", "components"};
enum ObjectMember : std::size_t { kId, kName, kTag, kLayer, kActive, kParent, kTransform, kComponents };
// AddComponent unpacks the results by position, so a change of order here must be made there too.
constexpr std::array<std::string_view, 3> kComponentMembers = {"type", "enabled", "fields"};
constexpr std::array<std::string_view, 3> kTransformMembers = {"position", "rotation", "scale"};

// An id as the document writes it; integers, the usual case, without running the serializer.
std::string IdText(const nlohmann::json& id) {
    // Tested first because is_number_integer is also true for unsigned values: read as signed,
    // 18446744073709551615 would come out as -1.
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

// A document without an "objects" list, or with too many entries, is reported before anything is
// created. The empty result looks the same as that of a document with no objects.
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
        // The exception goes on to the caller afterwards, so a nesting error deep in a prefab
        // chain also fails the loads around it.
        loader.DestroyCreated();
        throw;
    }
}

std::vector<GameObject*> SceneFileReader::Build(const nlohmann::json& entries) {
    ids_.reserve(entries.size());
    objects_.reserve(entries.size());
    World::Current().Reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        CreateObject(entries[i], i);
    for (std::size_t i = 0; i < objects_.size(); ++i)
        AddComponents(i);
    for (auto& pending : objects_)
        LinkParent(pending);
    for (const auto& pending : objects_)
        ReadTransform(pending);
    // All objects have their components by now, so a field can refer to another object whatever
    // their order in the file.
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
        // Objects that are already gone are passed over, so none is destroyed twice.
        if (pending.gameObject->alive())
            Object::DestroyImmediate(pending.gameObject);
    }
}

// The objects go into the scene that is active at the time of the call. Text that does not parse
// gives an empty list, after Parse has logged why.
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

void SceneFileReader::CheckMembers(const nlohmann::json& entry,
                                   std::initializer_list<std::string_view> known) {
    ReportUnknownMembers(reader_, entry, std::span(known.begin(), known.size()));
}

// An entry that is no object adds nothing to objects_, so indices there can fall behind those in
// the file: if entry 1 of three is a number, entry 2 becomes objects_[1]. Until the name and id
// are read, messages can only name the entry by its place in the file.
void SceneFileReader::CreateObject(const nlohmann::json& entry, std::size_t index) {
    reader_.SetSubject("#" + std::to_string(index));
    if (!entry.is_object()) {
        reader_.WrongType("an object entry", entry);
        return;
    }
    const auto members = FindKnownMembers(entry, kObjectMembers);
    const auto member = [&members](ObjectMember which) { return members.values[which]; };
    std::string name = "GameObject";
    std::string tag = GameObject::kUntagged;
    int layer = 0;
    bool active = true;
    ReadFound(reader_, member(kName), "name", name);
    // objects_ is empty until the first object is pushed at the end of this method, so the
    // target's name replaces only the name of the first one created.
    if (target_.rootName && objects_.empty())
        name = *target_.rootName;
    int id = 0;
    const nlohmann::json* idValue = member(kId);
    ReadFound(reader_, idValue, "id", id);
    // Subjects are stored as start and length in the one string subjects_, because a string_view
    // kept here would dangle once a later append moved the buffer. A first object Boot with id 7
    // gives "'Boot' (id 7)", start 0 and length 13; the next starts at 13.
    PendingObject pending{.subjectStart = subjects_.size()};
    subjects_.append("'").append(name).append("'");
    if (idValue != nullptr)
        subjects_.append(" (id ").append(IdText(*idValue)).append(")");
    pending.subjectLength = subjects_.size() - pending.subjectStart;
    reader_.SetSubject(SubjectOf(pending));
    if (members.anyUnknown)
        ReportUnknownMembers(reader_, entry, kObjectMembers);
    ReadFound(reader_, member(kTag), "tag", tag);
    ReadFound(reader_, member(kLayer), "layer", layer);
    if (layer < 0 || layer >= kLayerCount) {
        reader_.Within("layer", [&] {
            reader_.Error("layer " + std::to_string(layer) + " is not one of 0 to " +
                          std::to_string(kLayerCount - 1) + "; the object is on layer 0");
        });
        layer = 0;
    }
    ReadFound(reader_, member(kActive), "active", active);

    const nlohmann::json* components = member(kComponents);
    // A "components" value that is no list counts as zero here and is reported later by
    // AddComponents.
    const std::size_t componentCount =
        components != nullptr && components->is_array() ? components->size() : 0;
    GameObject& created =
        GameObject::CreateDormant(std::move(name), active, target_.sceneHandle, componentCount);
    created.SetTag(std::move(tag));
    created.SetLayer(layer);
    // Only an integer id is recorded: a missing or mistyped one must not claim the 0 that `id`
    // starts with. emplace leaves an existing entry alone, which is why references keep naming the
    // first object.
    if (idValue != nullptr && idValue->is_number_integer() && !ids_.emplace(id, &created).second)
        reader_.Error("duplicate id " + std::to_string(id) + "; references to it name the first object");
    pending.gameObject = &created;
    pending.parent = member(kParent);
    pending.transform = member(kTransform);
    pending.components = components;
    objects_.push_back(pending);
}

// The view holds until subjects_ next grows. CreateObject does the appending, so views taken in
// the later passes stay good.
std::string_view SceneFileReader::SubjectOf(const PendingObject& pending) const {
    return std::string_view(subjects_).substr(pending.subjectStart, pending.subjectLength);
}

void SceneFileReader::AddComponents(std::size_t object) {
    const PendingObject& pending = objects_[object];
    reader_.SetSubject(SubjectOf(pending));
    const nlohmann::json* components = pending.components;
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
    const auto members = FindKnownMembers(entry, kComponentMembers);
    const auto [typeValue, enabledValue, fields] = members.values;
    if (typeValue == nullptr || !typeValue->is_string()) {
        reader_.Within("components",
                       [&] { reader_.WrongType("a component {\"type\": name, \"fields\": {...}}", entry); });
        return;
    }
    const auto& typeName = typeValue->get_ref<const std::string&>();
    // From here on messages name the component type as well as the object.
    reader_.SetSubject(SubjectOf(objects_[object]), typeName);
    if (members.anyUnknown)
        ReportUnknownMembers(reader_, entry, kComponentMembers);
    const TypeInfo* type = FindType(typeName);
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
    // "enabled" is read for behaviours only, and true is set when it is absent.
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
        bool enabled = true;
        ReadFound(reader_, enabledValue, "enabled", enabled);
        behaviour->SetEnabled(enabled);
    }
    // Queued rather than read at once, because a field may refer to objects whose components are
    // not added yet. A component without "fields" is not queued and keeps its defaults.
    if (fields != nullptr)
        components_.push_back({component.get(), fields, object});
}

const TypeInfo* SceneFileReader::FindType(const std::string& name) {
    // The names stay in the document, which outlives the load.
    const auto [known, added] = typesByName_.try_emplace(name, nullptr);
    // A null result is cached too, so an unknown name is looked up once per load, though each
    // component that uses it still gets its own error.
    if (added)
        known->second = TypeRegistry::Find(name);
    return known->second;
}

// An object whose parent is absent, unresolved or refused becomes a root, so WakeRoots returns and
// places it like the others.
void SceneFileReader::LinkParent(PendingObject& pending) {
    Transform* parent = ReadParent(pending);
    pending.gameObject->transform().LinkLoaded(parent);
    pending.isRoot = parent == nullptr;
}

Transform* SceneFileReader::ReadParent(const PendingObject& pending) {
    const nlohmann::json* parentId = pending.parent;
    if (parentId == nullptr || parentId->is_null())
        return nullptr;
    reader_.SetSubject(SubjectOf(pending));
    Transform* parent = nullptr;
    reader_.Within("parent", [&] {
        // Wraps the bare id in the form of an object reference, 7 becoming {"object": 7}, so that
        // the reader resolves it. Anything that does not resolve to a GameObject leaves the parent
        // null.
        auto* parentObject = dynamic_cast<GameObject*>(reader_.ResolveReference({{"object", *parentId}}));
        if (parentObject == nullptr)
            return;
        // Parents are linked one object at a time, so a cycle shows at the link that would close
        // it. If A names B and B names A, A is linked under B first; then A is found to be a child
        // of B, and B stays a root.
        if (parentObject->transform().IsChildOf(pending.gameObject->transform())) {
            reader_.Error("the parent is the object itself or one of its children; the object stays a root");
            return;
        }
        parent = &parentObject->transform();
    });
    return parent;
}

void SceneFileReader::ReadTransform(const PendingObject& pending) {
    const nlohmann::json* transformValue = pending.transform;
    if (transformValue == nullptr)
        return;
    reader_.SetSubject(SubjectOf(pending), "Transform");
    const auto& values = *transformValue;
    if (!values.is_object()) {
        reader_.WrongType("a transform {\"position\", \"rotation\", \"scale\"}", values);
        return;
    }
    const auto members = FindKnownMembers(values, kTransformMembers);
    if (members.anyUnknown)
        ReportUnknownMembers(reader_, values, kTransformMembers);
    Transform& transform = pending.gameObject->transform();
    // Starting from the current local values lets a transform list only some members: with
    // "position" alone, rotation and scale are written back unchanged.
    Vector3 position = transform.localPosition();
    Quaternion rotation = transform.localRotation();
    Vector3 scale = transform.localScale();
    ReadFound(reader_, members.values[0], kTransformMembers[0], position);
    ReadFound(reader_, members.values[1], kTransformMembers[1], rotation);
    ReadFound(reader_, members.values[2], kTransformMembers[2], scale);
    transform.SetLocalPositionAndRotation(position, rotation);
    transform.SetLocalScale(scale);
}

void SceneFileReader::ReadComponentFields(const PendingComponent& pending) {
    // The reader still carries the subject of the previous component or pass, so it is set again
    // before any field can report an error.
    reader_.SetSubject(SubjectOf(objects_[pending.object]), pending.component->type().name());
    reader_.ReadFields(pending.component->type(), static_cast<Object*>(pending.component), *pending.fields);
}

// Collects the roots in file order before any of them wakes. Each is placed before its own Wake,
// so what runs on waking sees its parent and pose; with target_.wake off, roots are placed but not
// woken.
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

// Every root of the document gets the same target parent, position and rotation. An option that is
// not set leaves what the document gave.
void SceneFileReader::PlaceRoot(GameObject& root) {
    Transform& transform = root.transform();
    if (target_.parent != nullptr) {
        // Still dormant: parenting under an active object must not wake it before its pose is set.
        const bool activeSelf = root.activeSelf_;
        root.activeSelf_ = false;
        transform.SetParent(target_.parent, false);
        // Puts back the object's own active flag, as read from the document, before WakeRoots can
        // wake it.
        root.activeSelf_ = activeSelf;
    }
    // Applied after SetParent, so the requested pose is set on the object under its final parent.
    if (target_.position)
        transform.SetPosition(*target_.position);
    if (target_.rotation)
        transform.SetRotation(*target_.rotation);
}

}  // namespace engine
