/*
 * Activates the inactive children of its transform in batches, with a frame between batches, so
 * the work is spread out. Start first raises batchSize to at least 1, which the modulo in the
 * coroutine needs. OnDisable stops the coroutine, and children not reached by then stay inactive.
 */
#include "src/foundation/loading/startup/StagedChildActivator.h"

#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void StagedChildActivator::Reflect(engine::TypeBuilder<StagedChildActivator>& type) {
    type.Field("batchSize", &StagedChildActivator::batchSize);
}
ENGINE_REFLECTION(StagedChildActivator);

void StagedChildActivator::Start() {
    if (batchSize < 1) {
        engine::Debug::LogWarning(kBadBatchSizeWarning, this);
        batchSize = 1;
    }
    StartCoroutine(ActivateChildren());
}

void StagedChildActivator::OnDisable() {
    StopAllCoroutines();
}

engine::Coroutine StagedChildActivator::ActivateChildren() {
    // Collected before the first activation, so children added or reordered during the waits do
    // not disturb the pass.
    std::vector<engine::Ref<engine::GameObject>> inactive;
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::GameObject& child = transform().GetChild(i).gameObject();
        if (!child.activeSelf())
            inactive.emplace_back(&child);
    }
    int activated = 0;
    for (const auto& child : inactive) {
        // Destroyed during a wait; skipped without counting towards the batch.
        if (child == nullptr)
            continue;
        child->SetActive(true);
        // With batchSize 3 and seven children, the waits follow the third and sixth.
        if (++activated % batchSize == 0)
            co_await engine::NextFrame{};
    }
}

}  // namespace brenloch
