#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

class CodeEditor;

// The code editor's line operations for the state-machine actions that look for this component; it
// forwards to the CodeEditor on its own object, taken at start-up. Without an editor a line reads
// empty, the text counts one line and writes do nothing.
class CodeEditorAccess : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CodeEditorAccess);

    engine::Ref<CodeEditor> editor;

    void Start() override;

    std::string GetLine(int index) const;
    int LineCount() const;
    int CurrentLineIndex() const;
    void SetLine(int index, const std::string& value);
    void InsertAtCaret(const std::string& text);
};

}  // namespace brenloch
