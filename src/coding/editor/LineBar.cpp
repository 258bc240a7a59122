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
    area.SetAnchorMin({0.0f, 1.0f});
    area.SetAnchorMax({1.0f, 1.0f});
    area.SetPivot({0.5f, 1.0f});
    area.SetAsFirstSibling();
    return engine::Ref<engine::RectTransform>(&area);
}

void LineBar::Place(engine::RectTransform& bar, const engine::TMP_LineInfo& line,
                    const engine::Vector2& offset) {
    bar.SetSizeDelta({0.0f, line.ascender - line.descender});
    bar.SetAnchoredPosition({offset.x, line.ascender + offset.y});
}

}  // namespace brenloch
