#include "apps/player/StateExport.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/assets/OutputFile.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/Scene.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/world/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/controls/InputFieldBase.h"

namespace {

// The float's shortest decimal form read back as a double, which the JSON writer prints just as short.
double RoundTrip(float value) {
    return std::stod(fmt::format("{}", value));
}

nlohmann::json Numbers(std::initializer_list<float> values) {
    nlohmann::json list = nlohmann::json::array();
    for (const float value : values)
        list.push_back(RoundTrip(value));
    return list;
}

nlohmann::json VectorJson(const engine::Vector3& v) {
    return Numbers({v.x, v.y, v.z});
}

nlohmann::json BodyJson(const engine::Rigidbody& body) {
    return {{"velocity", VectorJson(body.linearVelocity())},
            {"angularVelocity", VectorJson(body.angularVelocity())},
            {"isKinematic", body.isKinematic()}};
}

nlohmann::json CollidersJson(const engine::GameObject& object) {
    const engine::PhysicsMessageCounts counts = engine::PhysicsWorld::Get().contacts().countsFor(object);
    nlohmann::json colliders = nlohmann::json::array();
    for (const auto& collider : object.GetComponents<engine::Collider>()) {
        colliders.push_back({{"type", collider->type().name()},
                             {"isTrigger", collider->isTrigger()},
                             {"triggerEnter", counts.triggerEnter},
                             {"triggerExit", counts.triggerExit},
                             {"collisionEnter", counts.collisionEnter}});
    }
    return colliders;
}

nlohmann::json FieldJson(const engine::InputFieldBase& field) {
    return {{"text", field.text()},
            {"focused", field.isFocused()},
            {"caret", field.caretPosition()},
            {"anchor", field.selectionAnchorPosition()}};
}

nlohmann::json ObjectJson(const engine::GameObject& object, const std::string& path) {
    const engine::Transform& transform = object.transform();
    const engine::Quaternion rotation = transform.rotation();
    nlohmann::json entry = {{"path", path},
                            {"active", object.activeInHierarchy()},
                            {"position", VectorJson(transform.position())},
                            {"rotation", Numbers({rotation.x, rotation.y, rotation.z, rotation.w})}};
    if (const auto body = object.GetComponent<engine::Rigidbody>())
        entry["body"] = BodyJson(*body);
    if (nlohmann::json colliders = CollidersJson(object); !colliders.empty())
        entry["colliders"] = std::move(colliders);
    if (const auto field = object.GetComponent<engine::InputFieldBase>())
        entry["inputField"] = FieldJson(*field);
    return entry;
}

// Visits the root and its descendants, parents first, with the length of the parent's path (0 for the
// root); `visit` gives back the length of the visited object's own. A list of objects still to visit
// rather than recursion, so a hierarchy of any depth is walked, and lengths rather than paths, so the
// list holds no more than the objects.
template <class Visit>
void WalkHierarchy(const engine::GameObject& root, Visit&& visit) {
    std::vector<std::pair<const engine::Transform*, std::size_t>> pending{{&root.transform(), 0}};
    while (!pending.empty()) {
        const auto [transform, parentLength] = pending.back();
        pending.pop_back();
        const std::size_t length = visit(*transform, parentLength);
        for (int i = transform->childCount() - 1; i >= 0; --i)
            pending.emplace_back(&transform->GetChild(i), length);
    }
}

std::size_t PathLength(std::size_t parentLength, const engine::Transform& transform) {
    return parentLength + (parentLength > 0 ? 1 : 0) + transform.gameObject().name().size();
}

// Every object's path is written whole, so a deep hierarchy's paths grow with its depth squared.
std::size_t PathBytes(const std::vector<engine::Ref<engine::GameObject>>& roots) {
    std::size_t total = 0;
    for (const auto& root : roots) {
        WalkHierarchy(*root, [&](const engine::Transform& transform, std::size_t parentLength) {
            const std::size_t length = PathLength(parentLength, transform);
            total += length;
            return length;
        });
    }
    return total;
}

// A value as it stands `depth` levels into a document written with an indent of two.
std::string Nested(const nlohmann::json& value, int depth) {
    const std::string lines = value.dump(2);
    const std::string indent = "\n" + std::string(static_cast<std::size_t>(depth) * 2, ' ');
    std::string nested;
    for (const char c : lines) {
        if (c == '\n')
            nested += indent;
        else
            nested += c;
    }
    return nested;
}

// The objects' array in the document, each object written as it is reached rather than the whole
// document built first, so the export holds one copy of its text.
std::string ObjectsText(const std::vector<engine::Ref<engine::GameObject>>& roots) {
    std::string text;
    std::string path;
    for (const auto& root : roots) {
        WalkHierarchy(*root, [&](const engine::Transform& transform, std::size_t parentLength) {
            path.resize(parentLength);
            if (parentLength > 0)
                path += '/';
            path += transform.gameObject().name();
            text += text.empty() ? "\n    " : ",\n    ";
            text += Nested(ObjectJson(transform.gameObject(), path), 2);
            return path.size();
        });
    }
    return text.empty() ? "[]" : "[" + text + "\n  ]";
}

nlohmann::json PreferenceJson(const engine::PlayerPrefs::Value& value) {
    if (const float* number = std::get_if<float>(&value))
        return RoundTrip(*number);
    return std::visit([](const auto& held) { return nlohmann::json(held); }, value);
}

nlohmann::json PreferencesJson() {
    nlohmann::json preferences = nlohmann::json::object();
    for (const auto& [key, value] : engine::PlayerPrefs::Entries())
        preferences[key] = PreferenceJson(value);
    return preferences;
}

}  // namespace

std::string StateExport::Text() {
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    const auto roots = scene.GetRootGameObjects();
    if (const std::size_t bytes = PathBytes(roots); bytes > kMaxPathBytes)
        throw WriteError(
            fmt::format("the state export would hold {} bytes of object paths, more than the {} "
                        "it may; the scene's hierarchy is too deep to export",
                        bytes, kMaxPathBytes));
    // The members in the order the JSON writer sorts them: objects, preferences, scene.
    return "{\n  \"objects\": " + ObjectsText(roots) +
           ",\n  \"preferences\": " + Nested(PreferencesJson(), 1) +
           ",\n  \"scene\": " + nlohmann::json(scene.name()).dump() + "\n}\n";
}

void StateExport::Write(const std::filesystem::path& file) {
    const std::string text = Text();
    try {
        engine::OutputFile out(file, "the state export");
        out.Write(text);
        out.Commit();
    } catch (const engine::OutputFile::Error& error) {
        throw WriteError(error.what());
    }
}
