/*
 * Forwards lookup, listing and registration of action types to one table that all callers share.
 */
#include "platform/fsm/FsmActionRegistry.h"

#include "platform/core/reflect/NamedEntries.h"

namespace engine {
namespace {

NamedEntries<FsmActionRegistry::Entry>& Entries() {
    // Built on the first call, so a registration during static initialization already finds the
    // table.
    static NamedEntries<FsmActionRegistry::Entry> entries;
    return entries;
}

}  // namespace

const FsmActionRegistry::Entry* FsmActionRegistry::Find(std::string_view name) {
    return Entries().Find(name);
}

const std::vector<FsmActionRegistry::Entry>& FsmActionRegistry::All() {
    return Entries().All();
}

void FsmActionRegistry::Add(Entry entry) {
    Entries().Put(std::move(entry));
}

}  // namespace engine
