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
    return entry;
}

// The root and its descendants, parents first; a list of objects still to write rather than recursion,
// so a hierarchy of any depth is written.
void AddHierarchy(const engine::GameObject& root, nlohmann::json& objects) {
    std::vector<std::pair<const engine::Transform*, std::string>> pending{{&root.transform(), root.name()}};
    while (!pending.empty()) {
        auto [transform, path] = std::move(pending.back());
        pending.pop_back();
        objects.push_back(ObjectJson(transform->gameObject(), path));
        for (int i = transform->childCount() - 1; i >= 0; --i) {
            const engine::Transform& child = transform->GetChild(i);
            pending.emplace_back(&child, path + "/" + child.name());
        }
    }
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
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& root : scene.GetRootGameObjects())
        AddHierarchy(*root, objects);
    const nlohmann::json document = {
        {"scene", scene.name()}, {"objects", std::move(objects)}, {"preferences", PreferencesJson()}};
    return document.dump(2) + "\n";
}

void StateExport::Write(const std::filesystem::path& file) {
    const std::string text = Text();
    try {
        engine::OutputFile(file, "the state export").Write(text);
    } catch (const engine::OutputFile::Error& error) {
        throw WriteError(error.what());
    }
}
