#pragma once

#include <climits>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace brenloch {

// Keeps the bottom padding of the layout group on its object at its starting value plus the height of
// `watched` (whole units) minus 10, so the group's content clears whatever grows below it.
class BottomPaddingFollower : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(BottomPaddingFollower);

    void Start() override;
    void Update() override;

    engine::Ref<engine::RectTransform> watched;

private:
    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::LayoutGroup> group_;
    int basePadding_ = 0;
    int applied_ = INT_MIN;
};

}  // namespace brenloch
