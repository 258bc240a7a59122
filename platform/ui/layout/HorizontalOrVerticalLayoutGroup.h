#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace engine {

// Places the children in one line (a row or a column) with spacing between them. Along the line each
// child gets a size between its minimum and preferred size, as far as the rectangle allows, plus a
// share of any space left in proportion to its flexible size; across the line it fills the rectangle
// up to its preferred size (all of it when flexible). Child control sets the children's sizes;
// otherwise they keep their own and are aligned within their cells. Force expand makes every child
// flexible (at least 1).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    ENGINE_REFLECTED(HorizontalOrVerticalLayoutGroup);

    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Change(spacing_, spacing); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool expand) { Change(childForceExpandWidth_, expand); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool expand) { Change(childForceExpandHeight_, expand); }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool control) { Change(childControlWidth_, control); }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool control) { Change(childControlHeight_, control); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    // Totals of the children along the axis; isVertical: the line runs along the vertical axis.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };

    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
    void SetAcrossLine(int axis);
    void SetAlongLine(int axis);
    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        SetDirty();
    }

    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
};

}  // namespace engine
