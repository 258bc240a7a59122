#include "platform/fsm/FsmActionRegistry.h"

#include <vector>

namespace engine {
namespace {

std::vector<FsmActionRegistry::Entry>& Entries() {
    static std::vector<FsmActionRegistry::Entry> entries;
    return entries;
}

}  // namespace

const FsmActionRegistry::Entry* FsmActionRegistry::Find(std::string_view name) {
    for (const Entry& entry : Entries()) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

void FsmActionRegistry::Add(Entry entry) {
    for (Entry& existing : Entries()) {
        if (existing.name == entry.name) {
            existing = std::move(entry);
            return;
        }
    }
    Entries().push_back(std::move(entry));
}

}  // namespace engine
