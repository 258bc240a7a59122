#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"

namespace brenloch {

// A column that sizes its children and spreads them over its height: the vertical layout group with
// child control and force expand on in both directions (its defaults).
class VerticalStackLayout : public engine::VerticalLayoutGroup {
public:
    ENGINE_REFLECTED(VerticalStackLayout);
};

}  // namespace brenloch
