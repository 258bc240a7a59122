#pragma once

#include <compare>
#include <string>

namespace engine {

// Where an asset comes from: a path inside the content folder, or a key its loader resolves (a runtime
// key of the content catalogue, say).
struct AssetAddress {
    enum class Kind { Path, Key };

    Kind kind = Kind::Path;
    std::string text;
    // The address's other members as compact JSON (a sprite's border, say), empty for none. The same
    // path with other settings is another asset.
    std::string settings;

    static AssetAddress Path(std::string path) { return {Kind::Path, std::move(path), {}}; }
    static AssetAddress Key(std::string key) { return {Kind::Key, std::move(key), {}}; }

    // "path 'a/b.txt'" or "key 'x'", for messages.
    std::string Describe() const { return (kind == Kind::Path ? "path '" : "key '") + text + "'"; }

    auto operator<=>(const AssetAddress&) const = default;
};

}  // namespace engine
