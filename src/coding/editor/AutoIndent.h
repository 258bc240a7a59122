#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

class CodeEditor;

// Repeats the previous line's indentation (its leading spaces and tabs) after a line break the player
// types. Text that code writes into the field (a typing action, a snippet) is left as it is, since code
// sets the text before it moves the caret.
class AutoIndent : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(AutoIndent);

    engine::Ref<CodeEditor> editor;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTextChanged(const std::string& newText);

private:
    void Subscribe();

    std::string lastText_;
    int listener_ = -1;
};

}  // namespace brenloch
