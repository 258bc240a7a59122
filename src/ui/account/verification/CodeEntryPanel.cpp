/*
 * Runs a row of input fields as one code entry. Awake hooks the change, select and deselect events
 * of the fields; typed or pasted text then reaches OnValueChanged, which spreads it, moves the
 * focus and raises Completed when the row is full. The panel's own writes go through
 * SetTextWithoutNotify, so they do not re-enter that handler. LateUpdate records the focused field
 * and whether it was empty, and the next frame's Update uses that record for Backspace.
 */
#include "src/ui/account/verification/CodeEntryPanel.h"

#include <algorithm>

#include "platform/core/async/NextFrame.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/legacy/KeyCode.h"
#include "platform/text/Utf8.h"
#include "src/player/input/LegacyInput.h"
#include "src/ui/account/verification/DigitText.h"

namespace brenloch {

void CodeEntryPanel::Reflect(engine::TypeBuilder<CodeEntryPanel>& type) {
    type.Field("fields", &CodeEntryPanel::fields).Method("Clear", &CodeEntryPanel::Clear);
}
ENGINE_REFLECTION(CodeEntryPanel);

void CodeEntryPanel::Awake() {
    for (int i = 0; i < count(); ++i) {
        const engine::Ref<engine::TMP_InputField>& field = fields[static_cast<std::size_t>(i)];
        if (field == nullptr)
            continue;
        // A whole code may be pasted into any field.
        field->SetCharacterLimit(count());
        field->SetKeyboardType(engine::TouchScreenKeyboardType::NumberPad);
        field->SetOnValidateInput(DigitText::ValidateChar);
        listeners_.AddListener(field, &engine::TMP_InputField::onValueChanged,
                               {*this, [this, i](const std::string& text) { OnValueChanged(i, text); }});
        listeners_.AddListener(field, &engine::TMP_InputField::onSelect,
                               {*this, [this, i](const std::string&) { focused_ = i; }});
        listeners_.AddListener(field, &engine::TMP_InputField::onDeselect,
                               {*this, [this, i](const std::string&) {
                                    // The select event of another field may have come first, and
                                    // its index must not be overwritten with -1.
                                    if (focused_ == i)
                                        focused_ = -1;
                                }});
    }
}

void CodeEntryPanel::OnEnable() {
    StartCoroutine(FocusFirstNextFrame());
}

engine::Coroutine CodeEntryPanel::FocusFirstNextFrame() {
    co_await engine::NextFrame{};
    Focus(0);
}

void CodeEntryPanel::Focus(int index) {
    if (index < 0 || index >= count() || fields[static_cast<std::size_t>(index)] == nullptr)
        return;
    engine::TMP_InputField& field = *fields[static_cast<std::size_t>(index)];
    field.Select();
    field.ActivateInputField();
}

void CodeEntryPanel::Clear() {
    for (const auto& field : fields) {
        if (field != nullptr)
            field->SetTextWithoutNotify({});
    }
    // An inactive panel needs no request here: OnEnable makes the same one when the panel comes
    // back.
    if (isActiveAndEnabled())
        StartCoroutine(FocusFirstNextFrame());
}

void CodeEntryPanel::OnValueChanged(int index, const std::string& text) {
    const std::u32string characters = engine::Utf8::Decode(text);
    // Emptying a field raises the event too; the focus then stays where it is, and the row cannot
    // be complete.
    if (characters.empty())
        return;
    if (characters.size() == 1) {
        if (index + 1 < count())
            Focus(index + 1);
    } else {
        // Focus goes to the field after the last one written, but no further than the final field:
        // with six fields, four characters pasted into field 1 fill 1 to 4 and focus 5, and six
        // pasted into field 0 focus 5 as well.
        Focus(std::min(Spread(index, characters) + 1, count() - 1));
    }
    // Tested after every non-empty change, so changing a digit in a full row raises Completed
    // again.
    if (IsComplete())
        Completed.Invoke();
}

void CodeEntryPanel::SetCode(int start, const std::string& text) {
    Spread(start, engine::Utf8::Decode(text));
}

// Characters beyond the last field are dropped. A null field still uses up its character, so the
// others keep their positions. With no characters the result is start itself, which must be 0 or
// more.
int CodeEntryPanel::Spread(int start, const std::u32string& characters) {
    int last = start;
    for (int k = 0; k < static_cast<int>(characters.size()) && start + k < count(); ++k) {
        last = start + k;
        if (fields[static_cast<std::size_t>(last)] != nullptr) {
            fields[static_cast<std::size_t>(last)]->SetTextWithoutNotify(
                engine::Utf8::Encode(std::u32string(1, characters[static_cast<std::size_t>(k)])));
        }
    }
    return last;
}

// Null and empty fields add nothing, so the result can be shorter than the row and does not show
// where the gaps are.
std::string CodeEntryPanel::GetCode() const {
    std::string code;
    for (const auto& field : fields) {
        if (field != nullptr)
            code += field->text();
    }
    return code;
}

bool CodeEntryPanel::IsComplete() const {
    // A null field keeps the row incomplete, and the length is counted in characters, not in UTF-8
    // bytes.
    return std::ranges::all_of(fields, [](const engine::Ref<engine::TMP_InputField>& field) {
        return field != nullptr && engine::Utf8::Length(field->text()) == 1;
    });
}

// The Backspace test sees the focus as it was at the end of the previous frame: Backspace in a field
// that was already empty goes back one field; Backspace that empties a field stays there.
void CodeEntryPanel::Update() {
    // The index test leaves out both -1, when no field had the focus, and the first field, which
    // has none before it.
    if (LegacyInput::GetKeyDown(engine::KeyCode::Backspace) && lastIndex_ > 0 && lastEmpty_) {
        if (fields[static_cast<std::size_t>(lastIndex_ - 1)] != nullptr)
            fields[static_cast<std::size_t>(lastIndex_ - 1)]->SetTextWithoutNotify({});
        Focus(lastIndex_ - 1);
    }
}

void CodeEntryPanel::LateUpdate() {
    lastIndex_ = focused_;
    lastEmpty_ = focused_ >= 0 && fields[static_cast<std::size_t>(focused_)] != nullptr &&
                 fields[static_cast<std::size_t>(focused_)]->text().empty();
}

}  // namespace brenloch
