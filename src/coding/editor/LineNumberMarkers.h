#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class TMP_InputField;
class TMP_Text;
}  // namespace engine

namespace brenloch {

// A gutter and markup on the field alone: on every change it numbers the field's lines in
// lineNumbersText and shows the text with the language's keywords and brackets wrapped in markup in
// the field's own text component (the field's text stays as it is). Replacement is exact, so a
// keyword inside a longer word is marked too.
class LineNumberMarkers : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(LineNumberMarkers);

    engine::Ref<engine::TMP_Text> lineNumbersText;
    engine::Ref<engine::TMP_InputField> inputField;

    void Start() override;
    void OnDestroy() override;

    void UpdateLineNumbers();
    // Shows the markup of the current text, without renumbering.
    void ApplyMarkers();

private:
    int listener_ = -1;
};

}  // namespace brenloch
