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

// Shows the source field's text in target with every character that is not a decimal digit (of any
// script), a line break or a space replaced, on every change of the field.
class DigitInputFilter : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(DigitInputFilter);

    engine::Ref<engine::TMP_InputField> source;
    engine::Ref<engine::TMP_Text> target;

    void Start() override;
    void OnDestroy() override;

    static std::string Filter(const std::string& text);

private:
    int listener_ = -1;
};

}  // namespace brenloch
