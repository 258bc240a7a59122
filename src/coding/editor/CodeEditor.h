#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/coding/editor/SyntaxHighlighter.h"

namespace engine {
class TMP_InputField;
class TMP_Text;
}  // namespace engine

namespace brenloch {

// Turns a multi-line TMP_InputField into a code editor: a coloured copy of the text in overlayText, a
// line-number gutter in lineNumbersText, and line operations for the state-machine actions. Opened
// (enabled), it gives its field the keyboard, so that the player types into it at once. Lines are the pieces
// of the text between line feeds (an empty text is one line); positions count code points.
class CodeEditor : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CodeEditor);

    engine::Ref<engine::TMP_InputField> inputField;
    engine::Ref<engine::TMP_Text> overlayText;
    engine::Ref<engine::TMP_Text> lineNumbersText;
    std::vector<std::string> keywords;

    CodeEditor();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void Refresh();
    static int CountLines(const std::string& text);
    // The text cut at every line feed, empty pieces kept.
    static std::vector<std::string> Lines(const std::string& text);
    // The piece of the text at `index`; empty outside the lines.
    static std::string LineOf(const std::string& text, int index);
    // The gutter for the text: the numbers 1 to CountLines, each followed by a line break.
    static std::string LineNumbers(const std::string& text);
    int LineCount() const;
    // The line at `index`; empty outside the lines.
    std::string GetLine(int index) const;
    int CurrentLineIndex() const;
    // Replaces the line at `index`, adding empty lines up to it; a negative index does nothing.
    void SetLine(int index, const std::string& value);
    // Inserts at the caret and puts the caret behind the inserted text.
    void InsertAtCaret(const std::string& text);

private:
    std::unique_ptr<SyntaxHighlighter> highlighter_;
    int changedListener_ = -1;
    int submitListener_ = -1;
};

}  // namespace brenloch
