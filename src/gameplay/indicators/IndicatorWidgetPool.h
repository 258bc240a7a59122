#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

class IndicatorWidget;

// Widgets of one kind, made from a prefab as hidden children of the pool and handed out by visibility:
// a widget goes back simply by being hidden. Each kind (edge arrows, on-screen markers) has its own
// pool, reachable through Instance.
class IndicatorWidgetPool : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(IndicatorWidgetPool);

    // The pool of edge arrows (true) or of on-screen markers (false): the last one that woke up.
    static engine::Ref<IndicatorWidgetPool> Instance(bool offScreenKind);

    void Awake() override;
    void OnDestroy() override;

    // The first hidden widget; one more when all are shown and the pool can grow; else null.
    engine::Ref<IndicatorWidget> Get();
    void HideAll();

    bool offScreenKind = false;
    engine::Ref<IndicatorWidget> prefab;
    int initialCount = 1;
    bool canGrow = true;

private:
    engine::Ref<IndicatorWidget> Create();

    std::vector<engine::Ref<IndicatorWidget>> widgets_;
};

}  // namespace brenloch
