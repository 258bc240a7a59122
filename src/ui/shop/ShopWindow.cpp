/*
 * Keeps one row view per selector entry while the window is open, with row i bound to entry i.
 * Populate needs the window open and creates the rows, Refresh rebinds the existing ones in place,
 * and Close destroys them. Each row carries the selector and an index, so buying and selecting
 * happen in the rows and not here.
 */
#include "src/ui/shop/ShopWindow.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/level/variants/VariantSelector.h"
#include "src/ui/shop/ShopItemView.h"

namespace brenloch {

void ShopWindow::Reflect(engine::TypeBuilder<ShopWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("entryPrefab", &ShopWindow::entryPrefab)
        .Field("listParent", &ShopWindow::listParent);
}
ENGINE_REFLECTION(ShopWindow);

ShopWindow::ShopWindow() {
    windowName = kWindowName;
}

void ShopWindow::Awake() {
    UiWindow::Awake();
    views_.clear();
}

void ShopWindow::Close() {
    UiWindow::Close();
    for (const auto& view : views_) {
        if (view != nullptr)
            engine::Object::Destroy(&view->gameObject());
    }
    // Left empty so that the next Populate starts again at row 0.
    views_.clear();
}

void ShopWindow::Populate(VariantSelector& selector) {
    if (!isOpen)
        return;
    if (entryPrefab == nullptr) {
        engine::Debug::LogError("Shop window has no entry prefab; the shop stays empty.", this);
        return;
    }
    const engine::Ref<VariantSelector> owner(selector);
    for (std::size_t i = 0; i < selector.entries.size(); ++i) {
        engine::Ref<ShopItemView> view = engine::Object::Instantiate(*entryPrefab, listParent.get());
        if (view == nullptr) {
            engine::Debug::LogError("Shop window could not copy its entry prefab; the shop stays short.",
                                    this);
            // Stops rather than skipping the entry: a skipped row would shift the later ones, and
            // Refresh would bind them to the wrong index.
            return;
        }
        view->Bind(ShopItem{owner, i});
        views_.push_back(view);
    }
}

void ShopWindow::Refresh(VariantSelector& selector) {
    if (!isOpen)
        return;
    const engine::Ref<VariantSelector> owner(selector);
    // The shorter length rules: 5 entries over 3 rows rebinds rows 0 to 2 and adds none.
    const std::size_t bound = std::min(selector.entries.size(), views_.size());
    for (std::size_t i = 0; i < bound; ++i) {
        if (views_[i] != nullptr)
            views_[i]->Bind(ShopItem{owner, i});
    }
}

}  // namespace brenloch
