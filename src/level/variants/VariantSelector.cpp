/*
 * Keeps the entries' flags, their shown objects and the saved records in step. Awake indexes the
 * ids, Start restores the flags, and each Select clears the old choice before it makes and saves
 * the new one. The index holds positions in entries, so that vector must not be reordered or
 * shortened after Awake.
 */
#include "src/level/variants/VariantSelector.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/level/variants/IVariantShop.h"

namespace brenloch {

void VariantSelector::Awake() {
    byId_.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // emplace leaves an existing key alone, so a repeated id keeps its earlier position.
        if (!byId_.emplace(entries[i].id, i).second)
            engine::Debug::LogError(
                "Variant selector has the id '" + entries[i].id + "' twice; selecting it selects the first",
                this);
    }
}

void VariantSelector::Start() {
    for (VariantEntry& entry : entries)
        Restore(entry);
    // Has to follow the restore loop, which replaces the flags the scene set.
    const bool anySelected =
        std::any_of(entries.begin(), entries.end(), [](const VariantEntry& entry) { return entry.selected; });
    if (anySelected || entries.empty())
        return;
    VariantEntry& first = entries.front();
    first.variantObject->SetActive(true);
    first.selected = true;
    first.owned = true;
}

void VariantSelector::Restore(VariantEntry& entry) {
    if (const auto saved = SaveStore::FindVariantRecord(entry.id)) {
        entry.selected = saved->selected;
        entry.owned = saved->owned;
        engine::Debug::Log(entry.id + std::string(kRestoredText) + (entry.selected ? "true" : "false"), this);
    } else {
        entry.selected = false;
        entry.owned = false;
    }
    entry.variantObject->SetActive(entry.selected);
}

void VariantSelector::Select(const std::string& id) {
    const auto found = byId_.find(id);
    if (found == byId_.end()) {
        engine::Debug::LogError(std::string(kUnknownIdText) + "'" + id + "'", this);
        return;
    }
    // Does not stop at the first hit, so several selected entries are all cleared. Choosing the
    // entry that is already selected passes through here too: it is hidden and saved unselected,
    // then shown and saved again below.
    for (VariantEntry& entry : entries) {
        if (!entry.selected)
            continue;
        entry.selected = false;
        entry.variantObject->SetActive(false);
        Save(entry);
    }
    VariantEntry& chosen = entries[found->second];
    chosen.variantObject->SetActive(true);
    chosen.owned = true;
    chosen.selected = true;
    Save(chosen);
    // Comes last so that the shop reads the finished flags.
    RefreshShop();
}

void VariantSelector::RefreshShop() {
    const engine::Ref<WindowManager> windows = WindowManager::Instance();
    if (windows == nullptr)
        return;
    // A null window or one of another class makes the cast null, and the refresh is skipped.
    if (auto* shop = dynamic_cast<IVariantShop*>(windows->GetWindow(IVariantShop::kWindowName)))
        shop->Refresh(*this);
}

void VariantSelector::Save(const VariantEntry& entry) {
    SaveStore::SaveVariantRecord({entry.id, entry.owned, entry.selected}).Forget();
}

void VariantSelector::Reflect(engine::TypeBuilder<VariantSelector>& type) {
    type.Field("entries", &VariantSelector::entries).Method("Select", &VariantSelector::Select);
}
ENGINE_REFLECTION(VariantSelector);

}  // namespace brenloch
