/*
 * Answers the size questions of layout groups by polling the running components on one game
 * object. Each query picks the accessor for its axis, 0 for width and any other value for height,
 * and GetLayoutProperty lets priorities decide between the answers. A text that is not itself a
 * layout element is asked through a temporary TextLayoutElement.
 */
#include "platform/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "platform/core/object/Behaviour.h"
#include "platform/core/object/GameObject.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/layout/TextLayoutElement.h"

namespace engine {

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const Property preferred = axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight;
    // A minimum of 50 with a preferred size of 30 gives 50.
    return std::max(GetMinSize(rect, axis), GetLayoutProperty(rect, preferred, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.0f);
}

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue) {
    float value = defaultValue;
    int bestPriority = INT_MIN;
    const auto consider = [&](const ILayoutElement& element) {
        const int priority = element.layoutPriority();
        const float candidate = (element.*property)();
        // A negative answer means no opinion and leaves bestPriority alone, so -1 at priority 1
        // does not hide 40 at priority 0.
        if (priority < bestPriority || candidate < 0.0f)
            return;
        // A higher priority replaces the value even with a smaller one: 30 and 45 at priority 0,
        // then 20 at priority 1, give 20.
        if (priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
        } else {
            value = std::max(value, candidate);
        }
    };
    for (const auto& component : rect.gameObject().components()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (behaviour != nullptr && !behaviour->isActiveAndEnabled())
            continue;
        if (const auto* element = dynamic_cast<const ILayoutElement*>(component.get()))
            consider(*element);
        else if (const auto* text = dynamic_cast<const TMP_Text*>(component.get()))
            consider(TextLayoutElement(*text));
    }
    return value;
}

}  // namespace engine
