#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class TMP_InputField;
}

namespace brenloch {

// Shows the field's text through its text component with the tags the player typed dropped and the
// language's call words coloured; the field's own text stays as it is.
class MarkupRewriter : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(MarkupRewriter);

    engine::Ref<engine::TMP_InputField> inputField;

    void Start() override;
    void OnDestroy() override;

    // The text as the rewriter shows it.
    static std::string Rewrite(const std::string& text);

private:
    void Show(const std::string& text);

    int listener_ = -1;
};

}  // namespace brenloch
