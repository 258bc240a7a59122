/*
 * Collects the running graphics below the root canvas in draw order, tests those of its own canvas
 * against the pointer and appends the hits from top to bottom. Depth is a graphic's position in
 * that gathered list, so it is comparable between canvases nested under the same root. During a
 * raycast pass the list is kept per root and shared by the raycasters under it; outside a pass
 * each raycast gathers anew.
 */
#include "platform/ui/canvas/GraphicRaycaster.h"

#include <algorithm>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/canvas/RaycastPass.h"
#include "platform/ui/events/ActiveList.h"

namespace engine {

inline constexpr EnumName<GraphicRaycaster::BlockingObjects> kBlockingObjectsNames[] = {
    {GraphicRaycaster::BlockingObjects::None, "None"},
    {GraphicRaycaster::BlockingObjects::TwoD, "TwoD"},
    {GraphicRaycaster::BlockingObjects::ThreeD, "ThreeD"},
    {GraphicRaycaster::BlockingObjects::All, "All"}};
constexpr std::span<const EnumName<GraphicRaycaster::BlockingObjects>> EnumNames(
    GraphicRaycaster::BlockingObjects) {
    return kBlockingObjectsNames;
}

void GraphicRaycaster::Reflect(TypeBuilder<GraphicRaycaster>& type) {
    type.Property("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics,
                  &GraphicRaycaster::SetIgnoreReversedGraphics)
        .Property("blockingObjects", &GraphicRaycaster::blockingObjects,
                  &GraphicRaycaster::SetBlockingObjects)
        .Property("blockingMask", &GraphicRaycaster::blockingMask, &GraphicRaycaster::SetBlockingMask);
}
ENGINE_REFLECTION(GraphicRaycaster);
namespace {

// The depth is the graphic's index in the gathered list; a larger one is drawn later and so lies
// on top.
struct DrawnGraphic {
    Ref<Graphic> graphic;
    int depth;
};

bool HasDisabledCanvas(const GameObject& gameObject) {
    auto canvas = gameObject.GetComponent<Canvas>();
    return canvas != nullptr && !canvas->enabled();
}

// The running graphics under `root` in draw order (parents before children, siblings in order),
// leaving out what a disabled canvas hides.
void GatherDrawnGraphics(const Transform& root, std::vector<DrawnGraphic>& drawn) {
    drawn.clear();
    // An explicit stack gives a depth-first walk without recursion.
    std::vector<const Transform*> pending{&root};
    while (!pending.empty()) {
        const Transform* at = pending.back();
        pending.pop_back();
        const GameObject& gameObject = at->gameObject();
        // Skipping here happens before the children are pushed, so the whole subtree is left out,
        // including any enabled canvas nested in it.
        if (!gameObject.activeInHierarchy() || HasDisabledCanvas(gameObject))
            continue;
        // Several graphics on one game object get successive depths in component order.
        for (const auto& graphic : gameObject.GetComponents<Graphic>()) {
            if (graphic->isActiveAndEnabled())
                drawn.push_back({Ref<Graphic>(graphic.get()), static_cast<int>(drawn.size())});
        }
        // Pushed last to first so that the first child is popped next. For a root with children A
        // and B, where A has a child A1, the order is root, A, A1, B.
        for (int i = at->childCount() - 1; i >= 0; --i)
            pending.push_back(&at->GetChild(i));
    }
}

// What one canvas drew, as gathered in a raycast pass.
struct PassGraphics {
    bool gathered = false;
    std::uint64_t hierarchy = 0;
    std::vector<DrawnGraphic> drawn;
};

// Outside a pass the graphics are gathered for each raycast; in one, once for each root canvas.
const std::vector<DrawnGraphic>& DrawnGraphics(const Transform& root) {
    // These statics are shared by all raycasters. The returned reference points into them, so use
    // it before the next call, which may refill or clear the list.
    static std::vector<DrawnGraphic> single;
    static std::unordered_map<const Transform*, PassGraphics> byRoot;
    static std::uint64_t keptPass = 0;
    const std::uint64_t pass = RaycastPass::current();
    // Pass number 0 means no pass is running.
    if (pass == 0) {
        GatherDrawnGraphics(root, single);
        return single;
    }
    // The first raycast of a new pass drops the lists of the previous one, along with their raw
    // Transform keys.
    if (keptPass != pass) {
        byRoot.clear();
        keptPass = pass;
    }
    PassGraphics& kept = byRoot[&root];
    // A handler may alter the hierarchy in the middle of a pass; the changed count then forces a
    // new gathering, since order and depths may have shifted.
    if (!kept.gathered || kept.hierarchy != Transform::hierarchyChangeCount()) {
        GatherDrawnGraphics(root, kept.drawn);
        kept.gathered = true;
        kept.hierarchy = Transform::hierarchyChangeCount();
    }
    return kept.drawn;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>().get();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Canvas* own = canvas();
    if (own == nullptr || !own->isActiveAndEnabled() || own->renderMode() == RenderMode::WorldSpace)
        return;
    // Holds pointers into the gathered list, which must stay unchanged until the results are
    // written below.
    std::vector<const DrawnGraphic*> hits;
    for (const DrawnGraphic& drawn : DrawnGraphics(own->rootCanvas().transform())) {
        // A pass keeps its list while pointers before this one ran their handlers.
        const Graphic* graphic = drawn.graphic.get();
        // The canvas comparison is needed because the list starts at the root and also holds
        // graphics of other canvases.
        if (graphic != nullptr && graphic->isActiveAndEnabled() && graphic->raycastTarget() &&
            graphic->canvas() == own && Faces(*graphic) && graphic->Raycast(eventData.position))
            hits.push_back(&drawn);
    }
    // Greater depth goes first, which puts the topmost graphic at the front.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const DrawnGraphic* a, const DrawnGraphic* b) { return a->depth > b->depth; });
    for (const DrawnGraphic* hit : hits) {
        RaycastResult result;
        result.gameObject = hit->graphic->gameObject();
        result.module = this;
        // The index counts on from the results already present: with three in the list, the first
        // hit here gets 3.
        result.index = static_cast<int>(results.size());
        result.depth = hit->depth;
        result.sortingLayer = own->sortingLayerID();
        result.sortingOrder = own->effectiveSortingOrder();
        result.screenPosition = eventData.position;
        results.push_back(result);
    }
}

void GraphicRaycaster::EngineEnabled() {
    ActiveList<GraphicRaycaster>::Add(*this);
}

void GraphicRaycaster::EngineDisabled() {
    ActiveList<GraphicRaycaster>::Remove(*this);
}

bool GraphicRaycaster::Faces(const Graphic& graphic) const {
    if (!ignoreReversedGraphics_)
        return true;
    const Vector3 facing = graphic.transform().rotation() * Vector3::forward();
    // The dot product is the z part of the turned forward axis: a turn of 60 degrees about y gives
    // 0.5 and passes, while 180 degrees gives -1 and is skipped.
    return Vector3::Dot(Vector3::forward(), facing) > 0.0f;
}

}  // namespace engine
