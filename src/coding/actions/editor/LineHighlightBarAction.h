#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"
namespace engine {
class RectTransform;
class TMP_InputField;
class TMP_Text;
}  // namespace engine

namespace brenloch {

// Draws a bar behind one line of the target field's text, every frame: the line at lineIndex,
// clamped to the text's lines. With no lines the bar stays where it was. It never finishes.
class LineHighlightBarAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(LineHighlightBarAction);

    engine::FsmOwnerDefault target;
    engine::FsmInt lineIndex;
    engine::FsmVector2 offset;
    engine::Color color{0.7f, 0.7f, 0.7f, 0.3f};
    engine::FsmGameObject bar;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void PlaceBar();

    engine::Ref<engine::TMP_InputField> field_;
    engine::Ref<engine::TMP_Text> text_;
    engine::Ref<engine::RectTransform> bar_;
};

}  // namespace brenloch
