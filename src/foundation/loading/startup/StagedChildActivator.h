#pragma once

#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// At start, activates the children of its object that are inactive then, batchSize per frame, so a
// large group does not stall one frame.
class StagedChildActivator : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kBadBatchSizeWarning =
        "StagedChildActivator needs a batch size of at least 1; using 1";

    ENGINE_REFLECTED(StagedChildActivator);

    void Start() override;
    void OnDisable() override;

    int batchSize = 5;

private:
    engine::Coroutine ActivateChildren();
};

}  // namespace brenloch
