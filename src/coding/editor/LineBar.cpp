/*
 * Builds the bar and fits it to a line of text. Create fixes the anchors and pivot at the parent's
 * top edge, and Place depends on that setup: its size and position are measured from this edge.
 * HeightInParent translates between the text's coordinates and the parent's.
 */
#include "src/coding/editor/LineBar.h"

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RectTransform.h"

namespace brenloch {

engine::Ref<engine::RectTransform> LineBar::Create(std::string_view name, const engine::TMP_Text& text,
                                                   const engine::Color& color) {
    auto object = engine::GameObject::Create(std::string(name));
    engine::RectTransform& area = engine::RectTransform::Require(*object);
    area.SetParent(text.transform().parent(), false);
    auto image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    // Both anchors lie on the top edge and span its width, so a width delta of 0 means full width
    // and the height delta is the bar's actual height.
    area.SetAnchorMin({0.0f, 1.0f});
    area.SetAnchorMax({1.0f, 1.0f});
    area.SetPivot({0.5f, 1.0f});
    // Siblings are drawn in order, so the first one ends up behind the text.
    area.SetAsFirstSibling();
    return engine::Ref<engine::RectTransform>(&area);
}

void LineBar::Place(engine::RectTransform& bar, const engine::TMP_Text& text,
                    const engine::TMP_LineInfo& line, const engine::Vector2& offset) {
    // The line's heights are the text's own, from its pivot; the bar hangs from the top of its parent.
    const float top = HeightInParent(bar, text, line.ascender);
    const float bottom = HeightInParent(bar, text, line.descender);
    // A top of -10 and a bottom of -30 give a bar 20 high hanging 10 below the parent's top edge.
    bar.SetSizeDelta({0.0f, top - bottom});
    bar.SetAnchoredPosition({offset.x, top + offset.y});
}

float LineBar::HeightInParent(const engine::RectTransform& bar, const engine::TMP_Text& text, float height) {
    const auto* parent = dynamic_cast<const engine::RectTransform*>(bar.parent());
    if (parent == nullptr)
        return height;
    const engine::Vector3 point =
        parent->InverseTransformPoint(text.transform().TransformPoint({0.0f, height, 0.0f}));
    // The converted point is relative to the parent's pivot; subtracting the top edge makes it
    // relative to that edge, so y 40 under a top of 50 becomes -10.
    return point.y - parent->rect().yMax();
}

}  // namespace brenloch
