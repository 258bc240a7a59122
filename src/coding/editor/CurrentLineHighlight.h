#pragma once

#include <optional>
#include <string>

#include "platform/core/math/Color.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class RectTransform;
class TMP_InputField;
class TMP_Text;
}  // namespace engine

namespace brenloch {

// Draws a translucent bar behind the editor line that holds the caret: the first line, in order, whose
// last character index is at or after the caret. When the caret lies beyond every line's last
// character (behind the text's last character, say) the bar sits on line 0. The bar moves only when
// the caret or the text changed.
class CurrentLineHighlight : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CurrentLineHighlight);

    static constexpr const char* kBarObjectName = "Current Line Bar";

    engine::Ref<engine::TMP_InputField> inputField;
    engine::Color color{0.7f, 0.7f, 0.7f, 0.3f};
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    engine::Ref<engine::RectTransform> bar;

    void Start() override;
    void Update() override;

private:
    void CreateBar();
    void PlaceBar(int caret);

    engine::Ref<engine::TMP_Text> textComponent_;
    int lastCaret_ = -1;
    std::optional<std::string> lastText_;
};

}  // namespace brenloch
