#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/reflect/TypeRegistry.h"

namespace engine {

class FsmStateAction;

// The action types that machine data can name, each with its settings as reflected fields. A type is
// registered once with RegisterFsmAction<T>("Name") in its area's registration file.
class FsmActionRegistry {
public:
    struct Entry {
        std::string name;
        const TypeInfo* type = nullptr;
        std::unique_ptr<FsmStateAction> (*create)() = nullptr;
        // The action as the reflected type's own object, for reading and writing its fields.
        void* (*self)(FsmStateAction&) = nullptr;
    };

    template <class T>
    static void Register(std::string name) {
        RegisterType<T>(name);
        Add({std::move(name), &TypeRegistry::Of<T>(),
             []() -> std::unique_ptr<FsmStateAction> { return std::make_unique<T>(); },
             [](FsmStateAction& action) -> void* { return static_cast<T*>(&action); }});
    }
    static const Entry* Find(std::string_view name);
    // Every registered action type, in the order of registration.
    static const std::vector<Entry>& All();

    template <class T>
    static const std::string& NameOf() {
        return TypeRegistry::Of<T>().name();
    }

private:
    static void Add(Entry entry);
};

template <class T>
void RegisterFsmAction(std::string name) {
    FsmActionRegistry::Register<T>(std::move(name));
}

}  // namespace engine
