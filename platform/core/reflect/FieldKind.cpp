/*
 * Turns a compiler type name into the short form shown for a field's kind, by demangling it,
 * dropping scopes and then shortening the standard string's template name.
 */
#include "platform/core/reflect/FieldKind.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace engine::detail {
namespace {

constexpr std::string_view kStandardString = "basic_string<char, char_traits<char>, allocator<char> >";

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Drops every "scope::" in front of a name, nested template arguments included.
std::string WithoutScopes(const std::string& name) {
    std::string result;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            // Removes the identifier just copied, stopping at a character such as '<', so
            // "engine::Ref<engine::Object>" becomes "Ref<Object>".
            while (!result.empty() && IsNameCharacter(result.back()))
                result.pop_back();
            ++i;
            continue;
        }
        result += name[i];
    }
    return result;
}

}  // namespace

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = WithoutScopes(status == 0 ? demangled : type.name());
    // __cxa_demangle allocates with malloc, so the caller frees; on failure the pointer is null,
    // which free accepts.
    std::free(demangled);
    for (std::size_t at = name.find(kStandardString); at != std::string::npos;
         at = name.find(kStandardString))
        name.replace(at, kStandardString.size(), "string");
    return name;
}

}  // namespace engine::detail
