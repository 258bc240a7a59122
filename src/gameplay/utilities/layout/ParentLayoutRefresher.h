#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class LayoutGroup;
}

namespace brenloch {

// A layout refresher for the layout group on its parent (or, without one there, on its own object),
// found at awake.
class ParentLayoutRefresher : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ParentLayoutRefresher);

    void Awake() override;
    void Start() override { Refresh(); }
    void Refresh();

private:
    engine::Ref<engine::LayoutGroup> group_;
};

}  // namespace brenloch
