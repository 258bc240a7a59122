#pragma once

#include <string>
#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/ui/widgets/ListenerSet.h"

namespace brenloch {

// A row of one-digit fields for a verification code: digits only, the focus moves on after each
// character, a pasted code spreads over the fields, Backspace in an empty field clears the one before,
// and Completed is raised once every field holds one character.
class CodeEntryPanel : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CodeEntryPanel);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    void Clear();
    void Focus(int index);
    // Writes text's characters into the fields from start on, one each, without change events.
    void SetCode(int start, const std::string& text);
    std::string GetCode() const;
    bool IsComplete() const;
    void OnValueChanged(int index, const std::string& text);

    int focusedIndex() const { return focused_; }

    // In reading order; their number is the code length.
    std::vector<engine::Ref<engine::TMP_InputField>> fields;

    engine::MulticastEvent<> Completed;

private:
    engine::Coroutine FocusFirstNextFrame();
    int count() const { return static_cast<int>(fields.size()); }
    // The last field written.
    int Spread(int start, const std::u32string& characters);

    int focused_ = -1;
    int lastIndex_ = -1;
    bool lastEmpty_ = false;
    ListenerSet listeners_;
};

}  // namespace brenloch
