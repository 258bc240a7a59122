#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "src/level/variants/VariantEntry.h"

namespace brenloch {

// Keeps one of several visual variants shown and remembers which are owned and which one is selected in
// the save store's variant records. At start each entry takes its saved flags (none saved: neither);
// when none came out selected the first entry is shown, owned and selected without being saved. The ids
// must be unique.
class VariantSelector : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(VariantSelector);

    void Awake() override;
    void Start() override;

    // Unselects, hides and saves every selected entry, then shows, owns, selects and saves the entry of
    // `id`, and shows the change in the shop window when the scene has one. An id no entry has is logged
    // and changes and saves nothing.
    void Select(const std::string& id);

    const std::vector<VariantEntry>& GetEntries() const { return entries; }

    std::vector<VariantEntry> entries;

    static constexpr std::string_view kRestoredText = " variant restored, selected: ";
    static constexpr std::string_view kUnknownIdText = "Variant selector has no variant ";

private:
    void Restore(VariantEntry& entry);
    static void Save(const VariantEntry& entry);
    void RefreshShop();

    std::unordered_map<std::string, std::size_t> byId_;
};

}  // namespace brenloch
