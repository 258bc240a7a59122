#pragma once

#include "platform/ui/layout/ILayoutElement.h"

namespace engine {

class RectTransform;

// The sizes layout groups use for a rectangle, from the running layout elements on its object (a text,
// a nested group, a LayoutElement): the highest priority with an opinion wins, equal priorities give
// the largest value, and no opinion gives 0. The preferred size is never below the minimum size.
class LayoutUtility {
public:
    using Property = float (ILayoutElement::*)() const;

    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    static float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue);
};

}  // namespace engine
