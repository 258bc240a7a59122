/*
 * Builds an editor from bare game objects for tests and wires its field, overlay and gutter by
 * plain assignment.
 */
#include "tests/src/coding/editor/EditorScene.h"

#include "platform/core/object/GameObject.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/events/EventSystem.h"
#include "src/coding/editor/AutoIndent.h"

namespace brenloch::test {

EditorScene EditorScene::Make(EngineWorld& world) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto object = engine::GameObject::Create("Editor");
    EditorScene scene{object->AddComponent<engine::TMP_InputField>(), object->AddComponent<CodeEditor>()};
    scene.field->SetLineType(engine::InputFieldLineType::MultiLineNewline);
    scene.editor->inputField = scene.field;
    scene.editor->overlayText =
        engine::GameObject::Create("Overlay")->AddComponent<engine::TextMeshProUGUI>();
    scene.editor->lineNumbersText =
        engine::GameObject::Create("Gutter")->AddComponent<engine::TextMeshProUGUI>();
    object->AddComponent<AutoIndent>();
    // The references are all assigned by now, so whatever the components do in this first step
    // finds them set; focus is requested only afterwards.
    world.Step();
    scene.field->ActivateInputField();
    return scene;
}

}  // namespace brenloch::test
