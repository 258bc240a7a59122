/*
 * Maps names and ids to list positions through two hash maps. Add and Find fold names with the
 * same function, while ids are compared exactly as given.
 */
#include "platform/input/actions/InputNameIndex.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string FoldedCase(std::string_view name) {
    std::string folded(name);
    // Taken as unsigned char because tolower is undefined for the negative values a signed char
    // gives for non-ASCII bytes.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return folded;
}

std::optional<std::size_t> PositionOf(const std::unordered_map<std::string, std::size_t>& index,
                                      const std::string& key) {
    const auto found = index.find(key);
    return found != index.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace

void InputNameIndex::Reserve(std::size_t count) {
    // Ids are optional; names are not.
    byName_.reserve(count);
}

void InputNameIndex::Add(std::string_view name, std::string_view id, std::size_t position) {
    // emplace leaves an existing key alone, so entries must be added in list order for the first
    // one to win.
    byName_.emplace(FoldedCase(name), position);
    if (!id.empty())
        byId_.emplace(std::string(id), position);
}

std::optional<std::size_t> InputNameIndex::Find(std::string_view nameOrId) const {
    const auto byName = PositionOf(byName_, FoldedCase(nameOrId));
    const auto byId = PositionOf(byId_, std::string(nameOrId));
    if (byName && byId)
        return std::min(*byName, *byId);
    return byName ? byName : byId;
}

}  // namespace engine
