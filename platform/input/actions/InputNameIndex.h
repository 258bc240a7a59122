#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Where the entries of a list (the actions of a map, the maps of an asset) stand, by name ignoring the
// case of ASCII letters and by id. Of entries sharing a name or an id, the first is found.
class InputNameIndex {
public:
    // Room for `count` entries in all.
    void Reserve(std::size_t count);
    void Add(std::string_view name, std::string_view id, std::size_t position);
    // The first position whose entry has that name or id.
    std::optional<std::size_t> Find(std::string_view nameOrId) const;

private:
    std::unordered_map<std::string, std::size_t> byName_;
    std::unordered_map<std::string, std::size_t> byId_;
};

}  // namespace engine
