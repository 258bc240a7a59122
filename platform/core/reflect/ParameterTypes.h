#pragma once

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class TypeInfo;

// The parameter types of a method called by name, or the argument types an event passes, each in
// the form it travels in (PassedAs, platform/core/reflect/PassedArguments.h).
class ParameterTypes {
public:
    struct Entry {
        std::type_index type;
        // For a reference to an engine object type other than Object itself: that type, for messages.
        // References match one another whatever they refer to, since the engine's own types do not
        // declare their bases; the method receives the object when it is of the type it takes.
        const TypeInfo& (*referredType)() = nullptr;
    };

    ParameterTypes() = default;
    explicit ParameterTypes(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    bool empty() const { return entries_.empty(); }
    // Whether a method with these parameters takes arguments of the `passed` types: as many, in the
    // same order, each of the same type.
    bool Accepts(const ParameterTypes& passed) const;
    // The types as a message shows them, "(Vector3, Ref<Transform>)".
    std::string ToString() const;

private:
    static std::string NameOf(const Entry& entry);

    std::vector<Entry> entries_;
};

}  // namespace engine
