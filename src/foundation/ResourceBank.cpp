/*
 * Keeps resource amounts in memory and in SaveStore. Awake publishes the instance, indexes the
 * entries by id and replaces each record with its stored one; Find and SetAmount depend on that
 * index. It holds positions in entries, so reordering or removing entries afterwards would make it
 * point at the wrong ones.
 */
#include "foundation/ResourceBank.h"

#include <stdexcept>

#include "foundation/SaveStore.h"
#include "platform/core/Debug.h"

namespace brenloch {
namespace {

engine::Ref<ResourceBank> instance;

}  // namespace

engine::Ref<ResourceBank> ResourceBank::Instance() {
    return instance;
}

void ResourceBank::Awake() {
    instance = this;
    // Without this, a second Awake would report every id as repeated.
    byId_.clear();
    byId_.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string id = entries[i].record.id.value_or("");
        // A missing id counts as the empty text, so two entries without one are also refused as
        // repeated.
        if (!byId_.emplace(id, i).second) {
            throw std::invalid_argument("resource bank: repeated resource id " + id);
        }
        Bind(entries[i]);
    }
}

// The stored record of the entry's id, else a fresh one with the starting amount.
void ResourceBank::Bind(ResourceEntry& entry) {
    const ResourceRecord fresh{entry.record.id, entry.record.secondValue, entry.startingAmount};
    entry.record = SaveStore::FindResourceRecord(entry.record.id.value_or(""), fresh);
}

ResourceEntry* ResourceBank::Find(std::string_view id) {
    const auto found = byId_.find(std::string(id));
    return found == byId_.end() ? nullptr : &entries[found->second];
}

void ResourceBank::SetAmount(std::string_view id, float value) {
    ResourceEntry* entry = Find(id);
    if (entry == nullptr) {
        engine::Debug::LogError(std::string(kUnknownIdText) + std::string(id));
        return;
    }
    entry->record.amount = value;
    SaveStore::UpsertResourceRecord(entry->record, false);
}

}  // namespace brenloch
