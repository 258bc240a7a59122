/*
 * Places a coloured bar at a chosen line of an input field's text on entry and again every frame.
 * Entry finds the text component and creates the bar if there is none yet; the placing step then
 * uses the laid-out line data of that text. The created object is also handed to the machine
 * through a variable.
 */
#include "src/coding/actions/editor/LineHighlightBarAction.h"

#include <algorithm>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/EditorMarkup.h"
#include "src/coding/editor/LineBar.h"

namespace brenloch {

void LineHighlightBarAction::Reflect(engine::TypeBuilder<LineHighlightBarAction>& type) {
    type.Field("target", &LineHighlightBarAction::target)
        .Field("lineIndex", &LineHighlightBarAction::lineIndex)
        .Field("offset", &LineHighlightBarAction::offset)
        .Field("color", &LineHighlightBarAction::color)
        .Field("bar", &LineHighlightBarAction::bar);
}
ENGINE_REFLECTION(LineHighlightBarAction);

void LineHighlightBarAction::Reset() {
    target = {};
    lineIndex = {};
    offset = {};
    color = {0.7f, 0.7f, 0.7f, 0.3f};
    bar = {};
}

void LineHighlightBarAction::OnEnter() {
    if (const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target)) {
        field_ = object->GetComponent<engine::TMP_InputField>();
        text_ = field_ != nullptr ? field_->textComponent() : nullptr;
    }
    // The bar is made once and reused on later entries; color is passed on only here.
    if (bar_ == nullptr && text_ != nullptr) {
        bar_ = LineBar::Create(editor::HighlightBarName, *text_, color);
        bar.SetValue(engine::Ref<engine::GameObject>(&bar_->gameObject()));
    }
    PlaceBar();
}

void LineHighlightBarAction::OnUpdate() {
    PlaceBar();
}

void LineHighlightBarAction::PlaceBar() {
    if (text_ == nullptr || bar_ == nullptr)
        return;
    // The layout is refreshed first so that the line data belongs to the current text.
    text_->ForceMeshUpdate();
    const engine::TMP_TextInfo& info = text_->textInfo();
    // Zero lines would give the clamp below an upper bound of -1, under its lower bound, which
    // std::clamp does not allow.
    if (info.lineCount == 0)
        return;
    // With three lines, index 7 becomes 2 and index -1 becomes 0.
    const int index = std::clamp(lineIndex.Value(), 0, info.lineCount - 1);
    LineBar::Place(*bar_, *text_, info.lineInfo[static_cast<std::size_t>(index)], offset.Value());
}

}  // namespace brenloch
