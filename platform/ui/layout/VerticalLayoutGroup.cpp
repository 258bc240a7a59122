/*
 * Runs the shared layout code as a column, passing true for both axis 0 (horizontal) and axis 1
 * (vertical). The horizontal input pass also runs the base class's step first; the vertical one
 * goes straight to CalcAlongAxis.
 */
#include "platform/ui/layout/VerticalLayoutGroup.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& type) {
    type.Inherits<HorizontalOrVerticalLayoutGroup>();
}
ENGINE_REFLECTION(VerticalLayoutGroup);

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}

void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

}  // namespace engine
