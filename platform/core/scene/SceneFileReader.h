#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/FieldReader.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class TypeInfo;

// Creates the game objects of a scene or prefab document in the world. The document is a JSON object:
//
//     {"objects": [
//         {"id": 1, "name": "Door", "tag": "Untagged", "layer": 0, "active": true,
//          "transform": {"position": {"x": 0, "y": 1, "z": 0}, "rotation": {"x": 0, "y": 0, "z": 0, "w": 1},
//                        "scale": {"x": 1, "y": 1, "z": 1}},
//          "components": [{"type": "Door", "enabled": true, "fields": {"speed": 2.5,
//                                                                      "lamp": {"object": 2, "component":
//                                                                      "Lamp"}}}]},
//         {"id": 2, "name": "Lamp", "parent": 1, "components": [{"type": "Lamp"}]}]}
//
// Everything but "objects" is optional. Ids are the document's own, for parents and references. All
// objects of a load are created, parented and given their field values before the first Awake; then
// they awake root by root, each root's hierarchy depth first. Bad data is logged naming the file, the
// object, the component and the field, and costs only what it spoils. A document of more than
// kObjectLimit objects is refused whole, so the largest document accepted loads in moments and in
// memory that is a bounded multiple of its text.
class SceneFileReader {
public:
    static constexpr std::size_t kObjectLimit = 200'000;

    struct Target {
        int sceneHandle = 0;
        // The parent of the loaded roots; they keep their local values under it.
        Transform* parent = nullptr;
        // World position and rotation for the loaded roots instead of the document's.
        std::optional<Vector3> position;
        std::optional<Quaternion> rotation;
        // The outside objects a clone's references name ({"external": n}).
        const std::vector<Ref<Object>>* externals = nullptr;
        // A name for the first root instead of the document's.
        std::optional<std::string> rootName;
        // Whether the loaded roots wake; dormant ones send no messages (the prefab objects of fields).
        bool wake = true;
    };

    // Returns the root game objects created, in document order; none (with an error logged) when the
    // document is not an object with an "objects" list or has too many objects. An exception from a
    // field (a prefab that cannot end its load) destroys what the load created and goes on.
    static std::vector<GameObject*> Load(const nlohmann::json& document, const std::string& source,
                                         const Target& target);
    // Parses and loads JSON text into the active scene (tests and tools).
    static std::vector<GameObject*> LoadText(std::string_view text, const std::string& source);
    // The parsed document; none, with an error naming `source`, when the text is not JSON.
    static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& source);

private:
    struct PendingObject {
        GameObject* gameObject = nullptr;
        // The entry's members that the later passes read; none where the entry lacks them.
        const nlohmann::json* parent = nullptr;
        const nlohmann::json* transform = nullptr;
        const nlohmann::json* components = nullptr;
        // How the messages name the object: its text in subjects_.
        std::size_t subjectStart = 0;
        std::size_t subjectLength = 0;
        bool isRoot = true;
    };
    struct PendingComponent {
        Component* component;
        const nlohmann::json* fields;
        std::size_t object;
    };

    SceneFileReader(const std::string& source, const Target& target);

    std::vector<GameObject*> Build(const nlohmann::json& entries);
    void DestroyCreated();

    void CreateObject(const nlohmann::json& entry, std::size_t index);
    std::string_view SubjectOf(const PendingObject& pending) const;
    void AddComponents(std::size_t object);
    void AddComponent(const nlohmann::json& entry, std::size_t object);
    // Puts the object into the hierarchy: under its parent, or among the roots.
    void LinkParent(PendingObject& pending);
    Transform* ReadParent(const PendingObject& pending);
    void ReadTransform(const PendingObject& pending);
    void ReadComponentFields(const PendingComponent& pending);
    std::vector<GameObject*> WakeRoots();
    void PlaceRoot(GameObject& root);
    void CheckMembers(const nlohmann::json& entry, std::initializer_list<std::string_view> known);
    // The registered type of a component's name; nullptr for none.
    const TypeInfo* FindType(const std::string& name);

    const Target& target_;
    const std::vector<Ref<Object>> noExternals_;
    FieldReader::ObjectIds ids_;
    FieldReader reader_;
    std::vector<PendingObject> objects_;
    // The subjects of all objects, one after another: one allocation rather than one an object.
    std::string subjects_;
    std::vector<PendingComponent> components_;
    // The types the document's components named so far, by the names in the document: a scene names few
    // types for many components.
    std::unordered_map<std::string_view, const TypeInfo*> typesByName_;
};

}  // namespace engine
