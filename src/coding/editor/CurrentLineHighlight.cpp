/*
 * Polls the field each frame and moves the bar when the caret or the text differs from the last
 * remembered pair. Polling catches caret moves that leave the text unchanged. The line is found in
 * the layout data of the field's text component, which is fetched once at start.
 */
#include "src/coding/editor/CurrentLineHighlight.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/LineBar.h"

namespace brenloch {

void CurrentLineHighlight::Reflect(engine::TypeBuilder<CurrentLineHighlight>& type) {
    type.Field("inputField", &CurrentLineHighlight::inputField)
        .Field("color", &CurrentLineHighlight::color)
        .Field("offsetX", &CurrentLineHighlight::offsetX)
        .Field("offsetY", &CurrentLineHighlight::offsetY)
        .Field("bar", &CurrentLineHighlight::bar);
}
ENGINE_REFLECTION(CurrentLineHighlight);

void CurrentLineHighlight::Start() {
    if (inputField != nullptr)
        textComponent_ = inputField->textComponent();
}

void CurrentLineHighlight::Update() {
    if (inputField == nullptr || textComponent_ == nullptr)
        return;
    // A bar assigned by the scene is used as it is; otherwise one is made on the first update.
    if (bar == nullptr)
        CreateBar();
    const int caret = inputField->caretPosition();
    // The remembered text starts out unset, which equals no string, so the first update places the
    // bar even for an empty text.
    if (caret == lastCaret_ && lastText_ == inputField->text())
        return;
    lastCaret_ = caret;
    lastText_ = inputField->text();
    PlaceBar(caret);
}

void CurrentLineHighlight::CreateBar() {
    bar = LineBar::Create(kBarObjectName, *textComponent_, color);
}

void CurrentLineHighlight::PlaceBar(int caret) {
    const engine::TMP_TextInfo& info = textComponent_->textInfo();
    if (info.lineCount == 0 || bar == nullptr)
        return;
    const engine::TMP_LineInfo* line = &info.lineInfo[0];
    // With last character indices 4, 9 and 14, caret 6 stops at the second line, as 9 is the first
    // index not below it.
    for (const engine::TMP_LineInfo& candidate : info.lineInfo) {
        if (candidate.lastCharacterIndex >= caret) {
            line = &candidate;
            break;
        }
    }
    LineBar::Place(*bar, *textComponent_, *line, {offsetX, offsetY});
}

}  // namespace brenloch
