/*
 * Lends out copies of a prefab and tells free ones from used ones by visibility alone. Awake
 * registers the pool in the static slot of its kind and makes the first copies; Get searches them
 * from the front and falls back to Create. Nothing marks a widget as taken, so a caller must show
 * the one it got before asking again, or the same one comes back.
 */
#include "src/gameplay/indicators/IndicatorWidgetPool.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/gameplay/indicators/IndicatorWidget.h"

namespace brenloch {
namespace {

// Returns the slot by reference so that Awake and OnDestroy can assign to it.
engine::Ref<IndicatorWidgetPool>& PoolOfKind(bool offScreenKind) {
    static engine::Ref<IndicatorWidgetPool> arrows;
    static engine::Ref<IndicatorWidgetPool> markers;
    return offScreenKind ? arrows : markers;
}

}  // namespace

engine::Ref<IndicatorWidgetPool> IndicatorWidgetPool::Instance(bool offScreenKind) {
    return PoolOfKind(offScreenKind);
}

void IndicatorWidgetPool::Awake() {
    PoolOfKind(offScreenKind) = engine::Ref<IndicatorWidgetPool>(*this);
    for (int i = 0; i < initialCount; ++i)
        Create();
}

void IndicatorWidgetPool::OnDestroy() {
    // Clears the slot only if it still names this pool. If a second pool of the same kind woke
    // later, destroying the first leaves the second registered.
    if (PoolOfKind(offScreenKind).get() == this)
        PoolOfKind(offScreenKind) = {};
}

engine::Ref<IndicatorWidget> IndicatorWidgetPool::Create() {
    if (prefab == nullptr) {
        engine::Debug::LogError("IndicatorWidgetPool: no widget prefab", this);
        return {};
    }
    const engine::Ref<engine::GameObject> copy =
        engine::Object::Instantiate(prefab->gameObject(), &transform());
    // A copy starts hidden because Get takes a visible widget for one in use.
    copy->SetActive(false);
    engine::Ref<IndicatorWidget> widget = copy->GetComponent<IndicatorWidget>();
    widgets_.push_back(widget);
    return widget;
}

engine::Ref<IndicatorWidget> IndicatorWidgetPool::Get() {
    for (const engine::Ref<IndicatorWidget>& widget : widgets_) {
        // Null entries are passed over but stay in the list.
        if (widget != nullptr && !widget->IsVisible())
            return widget;
    }
    return canGrow ? Create() : engine::Ref<IndicatorWidget>();
}

void IndicatorWidgetPool::HideAll() {
    for (const engine::Ref<IndicatorWidget>& widget : widgets_) {
        if (widget != nullptr)
            widget->SetVisible(false);
    }
}

void IndicatorWidgetPool::Reflect(engine::TypeBuilder<IndicatorWidgetPool>& type) {
    type.Field("offScreenKind", &IndicatorWidgetPool::offScreenKind)
        .Field("prefab", &IndicatorWidgetPool::prefab)
        .Field("initialCount", &IndicatorWidgetPool::initialCount)
        .Field("canGrow", &IndicatorWidgetPool::canGrow);
}
ENGINE_REFLECTION(IndicatorWidgetPool);

}  // namespace brenloch
