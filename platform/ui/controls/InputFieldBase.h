#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/devices/Key.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/IDeselectHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/ISelectHandler.h"
#include "platform/ui/events/IUpdateSelectedHandler.h"

namespace engine {

class Graphic;
struct InputEvent;
struct TMP_TextInfo;

// How a field treats Enter: a single line submits; MultiLineSubmit wraps but submits; MultiLineNewline
// inserts a line feed and submits on Ctrl+Enter.
enum class InputFieldLineType { SingleLine, MultiLineSubmit, MultiLineNewline };
// Password shows every character as an asterisk; Custom is what choosing a keyboard type leaves.
enum class InputFieldContentType { Standard, Password, Custom };
// The on-screen keyboard a touch device shows for the field.
enum class TouchScreenKeyboardType { Default, NumberPad };

// The editing core of the text input fields. Positions count code points. The text setter raises
// onValueChanged once when the text differs (SetTextWithoutNotify never does); caret, selection
// anchor and focus are kept within the text. The field is focused by ActivateInputField (which never
// selects the text) or by a click, through the event system's selection. A press puts the caret at the
// character boundary nearest the pointer (with Shift held, it extends the selection there), a drag
// selects from the press to the pointer, and a double click selects the word. The focused field takes
// the keyboard's text input and its key presses, a held key's repeats included, each with the modifiers
// held when it went down: Backspace, Delete, the arrows (Ctrl: by words), Home and End (Ctrl: of the
// text), Page Up and Down (a multi-line field: by the lines its text area shows), Enter, Tab (a tab in a
// field that takes line feeds), Ctrl-A (select all), Ctrl-C, Ctrl-X and Ctrl-V (the Clipboard; a
// password is never copied) and Escape, which ends the editing and gives the keyboard back. For an edit made
// by typing the caret moves first, then the label is updated, then onValueChanged is raised, and
// isEditedByInput() tells handlers it was the player's edit. A text set inside onValueChanged raises
// its own change at once. Typed and pasted characters go through the validator (which may replace a
// character, or reject it with 0) and stop at the character limit; a paste is one edit, and so is one
// typed text event (up to a line feed that submits).
//
// How the field looks: its placeholder graphic is enabled while the text is empty and disabled
// otherwise; while it is focused, a selection is drawn behind its text in the selection colour, and the
// caret, caretWidth pixels wide, blinks caretBlinkRate times a second on the engine's unscaled clock,
// starting visible whenever the field is focused or the caret moves (a rate of 0 keeps it visible).
class InputFieldBase : public Selectable,
                       public ISelectHandler,
                       public IDeselectHandler,
                       public IUpdateSelectedHandler,
                       public IDragHandler,
                       public IPointerClickHandler {
public:
    ENGINE_REFLECTED(InputFieldBase);

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    int caretPosition() const { return focus_; }
    // Moves the caret and drops the selection.
    void SetCaretPosition(int position);
    int selectionAnchorPosition() const { return anchor_; }
    void SetSelectionAnchorPosition(int position);
    int selectionFocusPosition() const { return focus_; }
    void SetSelectionFocusPosition(int position);
    void MoveTextEnd(bool shift);

    InputFieldLineType lineType() const { return lineType_; }
    void SetLineType(InputFieldLineType type) { lineType_ = type; }
    bool multiLine() const { return lineType_ != InputFieldLineType::SingleLine; }

    // Arguments: the text so far, the position the character goes to, the character; 0 rejects it.
    using CharacterValidator = std::function<char32_t(const std::string& text, int position, char32_t c)>;
    const CharacterValidator& onValidateInput() const { return validator_; }
    void SetOnValidateInput(CharacterValidator validator) { validator_ = std::move(validator); }
    // The most characters typing or pasting leaves in the field; 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    InputFieldContentType contentType() const { return contentType_; }
    void SetContentType(InputFieldContentType type);
    TouchScreenKeyboardType keyboardType() const { return keyboardType_; }
    // Makes the content type Custom.
    void SetKeyboardType(TouchScreenKeyboardType type);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Whether the change being reported comes from the player's typing rather than from code.
    bool isEditedByInput() const { return editedByInput_; }

    // Shows the field's text in its text component again (after something else wrote there), and the
    // placeholder when the text is empty.
    void ForceLabelUpdate();

    const Ref<Graphic>& placeholder() const { return placeholder_; }
    void SetPlaceholder(Ref<Graphic> placeholder);
    float caretBlinkRate() const { return caretBlinkRate_; }
    void SetCaretBlinkRate(float rate) { caretBlinkRate_ = rate < 0.0f ? 0.0f : rate; }
    int caretWidth() const { return caretWidth_; }
    void SetCaretWidth(int width) { caretWidth_ = width < 1 ? 1 : width; }
    // The caret takes caretColor when customCaretColor is set, else its text's colour.
    const Color& caretColor() const { return caretColor_; }
    void SetCaretColor(const Color& color) { caretColor_ = color; }
    bool customCaretColor() const { return customCaretColor_; }
    void SetCustomCaretColor(bool custom) { customCaretColor_ = custom; }
    const Color& selectionColor() const { return selectionColor_; }
    void SetSelectionColor(const Color& color) { selectionColor_ = color; }
    // Whether the caret shows now: focused, with no selection, in the visible half of its blink.
    bool caretVisible() const;

    ListenerEvent<std::string>& onValueChanged() { return onValueChanged_; }
    ListenerEvent<std::string>& onSubmit() { return onSubmit_; }
    ListenerEvent<std::string>& onEndEdit() { return onEndEdit_; }
    ListenerEvent<std::string>& onSelect() { return onSelect_; }
    ListenerEvent<std::string>& onDeselect() { return onDeselect_; }

    // Shows the field's text in its text component, whatever text the component was loaded with.
    void Awake() override;
    // A press focuses the field (also when it is already the selected object) and places the caret.
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;

    // Takes one typed event (KeyDown, with its modifiers, or Text), as the keyboard delivers them while
    // the field is focused.
    void ProcessTyped(const InputEvent& event);
    // Puts text at the caret (over the selection) as one edit of the player, validated and limited as
    // typing is; control characters are left out, and line feeds where Enter would not type one.
    void Paste(std::string_view text);

protected:
    InputFieldBase() = default;
    // Shows `text` in the field's text component.
    virtual void ShowText(const std::string& text) = 0;
    // The text component and its layout, laid out now (none without a text component).
    virtual Graphic* textGraphic() const = 0;
    virtual const TMP_TextInfo* textLayout() const = 0;

private:
    void Store(std::string text, bool notify);
    int length() const;
    int Clamp(int position) const;
    void TypeText(std::string_view typed);
    // Replaces the selection (or inserts at the caret) by `typed`, as the player's edit.
    void Insert(std::u32string_view typed);
    // Puts the characters of `typed` that the validator and the character limit let in into `text` at
    // `byte` (code point `position`) and returns how many; `textLength` counts text's code points.
    int InsertAccepted(std::string& text, std::size_t byte, int position, std::u32string_view typed,
                       int textLength) const;
    std::string DisplayedText() const;
    void RestartCaretBlink();
    // Removes the selection, or the character before (backwards) or after the caret.
    void Erase(bool backwards);
    void ApplyPlayerEdit(std::string text, int caret);
    void MoveCaret(int position, bool shift);
    void MoveVertically(int lines, bool shift);
    bool ProcessShortcut(Key key);
    void CopySelection(bool cut);
    std::string SelectedText() const;
    // The text position nearest a screen point, by the text component's layout (the caret without one).
    int PositionAt(Vector2 screenPoint) const;
    // The lines the text area shows at once, at least 1.
    int PageLines() const;
    void PressEnter(bool ctrl);
    void Submit();

    std::string text_;
    int anchor_ = 0;
    int focus_ = 0;
    InputFieldLineType lineType_ = InputFieldLineType::SingleLine;
    bool focused_ = false;
    bool editedByInput_ = false;
    CharacterValidator validator_;
    int characterLimit_ = 0;
    InputFieldContentType contentType_ = InputFieldContentType::Standard;
    TouchScreenKeyboardType keyboardType_ = TouchScreenKeyboardType::Default;
    Ref<Graphic> placeholder_;
    float caretBlinkRate_ = 0.85f;
    int caretWidth_ = 1;
    Color caretColor_{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
    bool customCaretColor_ = false;
    Color selectionColor_{168.0f / 255.0f, 206.0f / 255.0f, 1.0f, 192.0f / 255.0f};
    float caretBlinkStart_ = 0.0f;
    ListenerEvent<std::string> onValueChanged_;
    ListenerEvent<std::string> onSubmit_;
    ListenerEvent<std::string> onEndEdit_;
    ListenerEvent<std::string> onSelect_;
    ListenerEvent<std::string> onDeselect_;
};

}  // namespace engine
