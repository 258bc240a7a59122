/*
 * Builds the indicator test scene from JSON text and adds targets to it later, also through JSON.
 * The constructor registers the component types, loads the scene with the manager at the chosen
 * end of the object list and keeps a reference to that manager. Target() loads one more small
 * scene per call and then looks the new object up by name.
 */
#include "tests/src/gameplay/indicators/IndicatorScene.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneFileReader.h"
extern "C" void BrenlochRegisterTypes();

namespace brenloch::test {
namespace {

// The references have to follow the ids: the arrow prefab points at object 3, the pools at prefabs
// 2 and 5. No comma ends the list, because IndicatorTestScene puts one on whichever side the
// manager goes.
constexpr const char* kIndicatorObjects = R"(
    {"id": 1, "name": "MainCamera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
    {"id": 2, "name": "ArrowPrefab", "active": false,
     "components": [{"type": "Image"},
                    {"type": "IndicatorWidget", "fields": {"offScreenKind": true, "arrow": {"object": 3, "component": "Transform"}}}]},
    {"id": 3, "name": "Arrow", "parent": 2},
    {"id": 4, "name": "ArrowLabel", "parent": 2, "components": [{"type": "TextMeshProUGUI"}]},
    {"id": 5, "name": "MarkerPrefab", "active": false,
     "components": [{"type": "Image"}, {"type": "IndicatorWidget"}]},
    {"id": 6, "name": "MarkerLabel", "parent": 5, "components": [{"type": "TextMeshProUGUI"}]},
    {"id": 7, "name": "ArrowPool", "components": [{"type": "IndicatorWidgetPool", "fields": {
        "offScreenKind": true, "prefab": {"object": 2, "component": "IndicatorWidget"}, "canGrow": false}}]},
    {"id": 8, "name": "MarkerPool", "components": [{"type": "IndicatorWidgetPool", "fields": {
        "prefab": {"object": 5, "component": "IndicatorWidget"}}}]})";
constexpr const char* kManagerObject =
    R"({"id": 9, "name": "Indicators", "components": [{"type": "OffscreenIndicatorManager"}]})";

std::string IndicatorTestScene(IndicatorScene::ManagerPlace place) {
    const std::string manager = kManagerObject;
    return place == IndicatorScene::ManagerPlace::First
               ? R"({"objects": [)" + manager + "," + kIndicatorObjects + "]}"
               : R"({"objects": [)" + std::string(kIndicatorObjects) + "," + manager + "]}";
}

}  // namespace

IndicatorScene::IndicatorScene(ManagerPlace place) {
    // The scene text names component types as strings, so they are registered before it is loaded.
    BrenlochRegisterTypes();
    engine::SceneFileReader::LoadText(IndicatorTestScene(place), "Indicators.scene.json");
    manager_ = engine::GameObject::Find("Indicators")->GetComponent<OffscreenIndicatorManager>();
}

engine::Ref<IndicatorTarget> IndicatorScene::Target(const std::string& name, const engine::Vector3& position,
                                                    const std::string& fields) {
    // Both strings go in unescaped: a quote or backslash in the name would break the JSON. Empty
    // fields leave a valid empty object.
    const std::string scene = R"({"objects": [{"id": 1, "name": ")" + name +
                              R"(", "components": [{"type": "IndicatorTarget", "fields": {)" + fields +
                              "}}]}]}";
    engine::SceneFileReader::LoadText(scene, name + ".scene.json");
    const auto object = engine::GameObject::Find(name);
    object->transform().SetPosition(position);
    return object->GetComponent<IndicatorTarget>();
}

}  // namespace brenloch::test
