#include "platform/core/async/CoroutineMethods.h"

#include <utility>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeInfo.h"

namespace engine {

namespace {

struct CoroutineMethodEntry {
    std::string name;
    std::function<std::optional<Coroutine>(MonoBehaviour& owner)> make;
};

// Declared once per type, when the type is first reflected; kept over engine resets as types are.
std::vector<CoroutineMethodEntry>& CoroutineMethodEntries() {
    static std::vector<CoroutineMethodEntry> entries;
    return entries;
}

}  // namespace

void CoroutineMethods::Add(std::string name, Maker make) {
    CoroutineMethodEntries().push_back({std::move(name), std::move(make)});
}

CoroutineHandle CoroutineMethods::Start(MonoBehaviour& owner, std::string_view name) {
    // Reflecting the owner's type declares its coroutine methods.
    const TypeInfo& type = owner.type();
    for (const CoroutineMethodEntry& entry : CoroutineMethodEntries()) {
        if (entry.name != name)
            continue;
        if (std::optional<Coroutine> routine = entry.make(owner))
            return owner.StartCoroutine(std::move(*routine));
    }
    Debug::LogError(
        "StartCoroutine: '" + type.name() + "' has no coroutine method '" + std::string(name) + "'.", &owner);
    return {};
}

}  // namespace engine
