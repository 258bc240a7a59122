/*
 * Finds entries and extras by name through one shared template, which needs only a name member and
 * returns a position in the list searched.
 */
#include "src/gameplay/utilities/shaders/ShaderVectorLibrary.h"

#include <algorithm>

#include "platform/core/reflect/TypeBuilder.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

template <class Entry>
int ShaderVectorIndexOf(const std::vector<Entry>& list, std::string_view name) {
    // The search runs from the front, so of names that differ only in case the first wins.
    const auto found = std::find_if(list.begin(), list.end(), [&](const Entry& entry) {
        return TextRules::EqualsIgnoringCase(entry.name, name);
    });
    // An empty list also gives -1, an index that ShaderVectorApplier ignores.
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

}  // namespace

void ShaderVectorLibrary::Reflect(engine::TypeBuilder<ShaderVectorLibrary>& type) {
    type.Field("entries", &ShaderVectorLibrary::entries)
        .Field("defaultRate", &ShaderVectorLibrary::defaultRate)
        .Field("extras", &ShaderVectorLibrary::extras);
}
ENGINE_REFLECTION(ShaderVectorLibrary);

int ShaderVectorLibrary::IndexOfA(std::string_view name) const {
    return ShaderVectorIndexOf(entries, name);
}

int ShaderVectorLibrary::IndexOfB(std::string_view name) const {
    return ShaderVectorIndexOf(extras, name);
}

}  // namespace brenloch
