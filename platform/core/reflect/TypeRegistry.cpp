/*
 * Keeps the engine's type records in two maps behind one function-local static: one owns each
 * TypeInfo by C++ type, the other points to the same records by name. Entry hands out a blank
 * record the first time a type is asked for, and Rename later makes it findable by name.
 */
#include "platform/core/reflect/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    // Entries never move: TypeInfo references are handed out and cached.
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::pair<TypeInfo*, bool> TypeRegistry::Entry(std::type_index type) {
    auto& slot = TheRegistry().byType[type];
    // A slot that operator[] has just made is null, which tells a first request from a repeat.
    if (slot != nullptr)
        return {slot.get(), false};
    slot = std::make_unique<TypeInfo>();
    return {slot.get(), true};
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& byName = TheRegistry().byName;
    auto found = byName.find(name);
    return found != byName.end() ? found->second : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::Registered() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, info] : TheRegistry().byName) {
        // A type registered again under another name keeps its old name as an alias: listed once.
        if (name == info->name())
            types.push_back(info);
    }
    return types;
}

std::string TypeRegistry::ShortName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : mangled;
    std::free(demangled);
    // "engine::Camera" has its last "::" at 6, so the name starts at 8: "Camera".
    auto lastScope = name.rfind("::");
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

void TypeRegistry::Rename(TypeInfo& info, std::string name) {
    info.name_ = name;
    // Registering a name already taken points it to the newer type.
    TheRegistry().byName[std::move(name)] = &info;
}

}  // namespace engine
