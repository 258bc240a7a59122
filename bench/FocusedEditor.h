#pragma once

#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "platform/ui/events/EventSystem.h"
#include "src/coding/editor/AutoIndent.h"
#include "src/coding/editor/CodeEditor.h"

namespace brenloch::bench {

// The code editor as a level shows it (a multi-line field with its overlay, gutter and auto-indent)
// beside an event system, started and focused; gives its field.
inline engine::Ref<engine::TMP_InputField> MakeFocusedEditor() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto object = engine::GameObject::Create("Editor");
    auto field = object->AddComponent<engine::TMP_InputField>();
    field->SetLineType(engine::InputFieldLineType::MultiLineNewline);
    field->SetTextComponent(engine::GameObject::Create("Label")->AddComponent<engine::TextMeshProUGUI>());
    auto editor = object->AddComponent<CodeEditor>();
    editor->inputField = field;
    editor->overlayText = engine::GameObject::Create("Overlay")->AddComponent<engine::TextMeshProUGUI>();
    editor->lineNumbersText = engine::GameObject::Create("Gutter")->AddComponent<engine::TextMeshProUGUI>();
    object->AddComponent<AutoIndent>();
    engine::Engine::Get().loop().RunFrame();
    field->ActivateInputField();
    return field;
}

}  // namespace brenloch::bench
