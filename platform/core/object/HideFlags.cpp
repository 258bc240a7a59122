#include "platform/core/object/HideFlags.h"

#include <iterator>
#include <map>
#include <utility>

#include "platform/core/object/Object.h"
#include "platform/core/object/Ref.h"

namespace engine {
namespace {

struct HideFlagsEntry {
    Ref<Object> object;
    HideFlags flags;
};

// By instance id (never reused), so a dead object's entry cannot be taken for a new object's.
std::map<int, HideFlagsEntry>& HideFlagsTable() {
    static auto* table = new std::map<int, HideFlagsEntry>;
    return *table;
}

}  // namespace

HideFlags GetHideFlags(const Object& object) {
    const auto& table = HideFlagsTable();
    const auto found = table.find(object.GetInstanceID());
    return found != table.end() ? found->second.flags : HideFlags::None;
}

void SetHideFlags(Object& object, HideFlags flags) {
    auto& table = HideFlagsTable();
    std::erase_if(table, [](const auto& entry) { return entry.second.object == nullptr; });
    if (flags == HideFlags::None)
        table.erase(object.GetInstanceID());
    else
        table.insert_or_assign(object.GetInstanceID(), HideFlagsEntry{&object, flags});
}

}  // namespace engine
