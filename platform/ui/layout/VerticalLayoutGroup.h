#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Places the children in a column from the top down.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    ENGINE_REFLECTED(VerticalLayoutGroup);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace engine
