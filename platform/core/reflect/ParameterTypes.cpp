/*
 * Decides whether a method's parameters fit the arguments an event passes, and spells either list
 * for messages. Matching looks at the stored type indexes alone. For text, each entry is named
 * from the type it refers to, from a fixed word for strings, or from its demangled C++ name with
 * the qualifiers cut away.
 */
#include "platform/core/reflect/ParameterTypes.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/core/reflect/TypeInfo.h"

namespace engine {
namespace {

// The cast matters because std::isalnum is undefined for negative char values.
bool IsTypeNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Drops the qualifier that `name` ends with: an identifier or "(anonymous namespace)".
void DropTypeQualifier(std::string& name) {
    // An anonymous namespace holds a space and parentheses, which the identifier loop below would
    // stop at, so it is cut from its last '(' on.
    if (!name.empty() && name.back() == ')') {
        const auto open = name.rfind('(');
        name.erase(open == std::string::npos ? 0 : open);
        return;
    }
    // Stops at the first character outside an identifier: "Ref<engine" becomes "Ref<", keeping the
    // template name in front.
    while (!name.empty() && IsTypeNamePart(name.back()))
        name.pop_back();
}

// "engine::Ref<engine::Object>" becomes "Ref<Object>": every namespace or class qualifier dropped.
std::string WithoutTypeQualifiers(const std::string& name) {
    std::string shortened;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name.compare(at, 2, "::") == 0) {
            DropTypeQualifier(shortened);
            // Steps onto the second colon; the loop's own increment then passes it.
            ++at;
        } else {
            shortened += name[at];
        }
    }
    return shortened;
}

std::string DemangledTypeName(const std::type_index& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw name stands in. The text is copied before the buffer, which the
    // caller owns, is freed; freeing null does nothing.
    std::string name = status == 0 ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace

bool ParameterTypes::Accepts(const ParameterTypes& passed) const {
    // The four-iterator form yields false for lists of different length instead of reading past
    // the shorter one.
    return std::equal(
        entries_.begin(), entries_.end(), passed.entries_.begin(), passed.entries_.end(),
        [](const Entry& parameter, const Entry& argument) { return parameter.type == argument.type; });
}

std::string ParameterTypes::ToString() const {
    std::string text = "(";
    for (const Entry& entry : entries_)
        text += (text.size() > 1 ? ", " : "") + NameOf(entry);
    return text + ")";
}

std::string ParameterTypes::NameOf(const Entry& entry) {
    // Every reference travels as Ref<Object>, so its index cannot tell which type was declared;
    // only referredType can.
    if (entry.referredType != nullptr)
        return "Ref<" + entry.referredType().name() + ">";
    if (entry.type == typeid(std::string))
        return "string";
    return WithoutTypeQualifiers(DemangledTypeName(entry.type));
}

}  // namespace engine
