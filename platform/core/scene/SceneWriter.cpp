/*
 * Turns hierarchies of game objects into one flat list of JSON entries linked by ids. Write first
 * collects and numbers all objects, then writes each one's own values, pose and components through
 * a shared FieldWriter. That writer knows the ids and gathers the referenced objects that have
 * none, which are returned beside the document.
 */
#include "platform/core/scene/SceneWriter.h"

#include "platform/core/object/Behaviour.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/FieldCodec.h"
#include "platform/core/reflect/FieldWriter.h"

namespace engine {
namespace {

// Each object and its descendants, parents before children, without recursion.
void CollectHierarchy(const GameObject& root, std::vector<const GameObject*>& into) {
    // Each game object has one transform, so searching for transforms finds each object once.
    for (const auto& transform : root.GetComponentsInChildren<Transform>(true))
        into.push_back(&transform->gameObject());
}

nlohmann::json WriteTransform(const Transform& transform, FieldWriter& writer) {
    return {{"position", FieldCodec<Vector3>::Write(transform.localPosition(), writer)},
            {"rotation", FieldCodec<Quaternion>::Write(transform.localRotation(), writer)},
            {"scale", FieldCodec<Vector3>::Write(transform.localScale(), writer)}};
}

nlohmann::json WriteComponents(const GameObject& gameObject, FieldWriter& writer) {
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : gameObject.components()) {
        // A plain transform is written as the object's pose; a rectangle transform also as a component.
        const Component& written = *component;
        if (&written == &gameObject.transform() && typeid(written) == typeid(Transform))
            continue;
        nlohmann::json entry = {
            {"type", component->type().name()},
            {"fields", writer.WriteFields(component->type(), static_cast<const Object*>(component.get()))}};
        // Only behaviours can be switched off; other components get no "enabled" member.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get()))
            entry["enabled"] = behaviour->enabled();
        components.push_back(std::move(entry));
    }
    return components;
}

}  // namespace

SceneWriter::Written SceneWriter::Write(const std::vector<const GameObject*>& roots) {
    std::vector<const GameObject*> objects;
    // The roots must not lie under one another: a nested one would be collected twice and written
    // twice under the same id.
    for (const GameObject* root : roots)
        CollectHierarchy(*root, objects);
    FieldWriter::ObjectIds ids;
    // All ids exist before the first field is written, so a reference can name an object that
    // comes later. Root A with child B, then root C, get 1, 2 and 3.
    for (std::size_t i = 0; i < objects.size(); ++i)
        ids.emplace(objects[i], static_cast<std::int64_t>(i + 1));
    FieldWriter writer(ids);

    nlohmann::json entries = nlohmann::json::array();
    for (const GameObject* gameObject : objects) {
        nlohmann::json entry = {{"id", ids.at(gameObject)},
                                {"name", gameObject->name()},
                                {"tag", gameObject->tag()},
                                {"layer", gameObject->layer()},
                                {"active", gameObject->activeSelf()},
                                {"transform", WriteTransform(gameObject->transform(), writer)},
                                {"components", WriteComponents(*gameObject, writer)}};
        const Transform* parent = gameObject->transform().parent();
        // A root whose parent is not being written gets no "parent" and so loads as a root again.
        auto parentId = parent != nullptr ? ids.find(&parent->gameObject()) : ids.end();
        if (parentId != ids.end())
            entry["parent"] = parentId->second;
        entries.push_back(std::move(entry));
    }
    // The externals are taken last, once all fields have gone through the writer.
    return {{{"objects", std::move(entries)}}, writer.externals()};
}

}  // namespace engine
