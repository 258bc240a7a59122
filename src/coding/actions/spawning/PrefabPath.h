#pragma once

#include <string>

namespace brenloch {

// The path of a prefab in a folder, as the spawning actions build it.
class PrefabPath {
public:
    static constexpr char kSeparator = '/';

    // The name alone for an empty folder; otherwise the folder without its trailing separators, the
    // separator and the name.
    static std::string Join(const std::string& folder, const std::string& name);
    // The folder as it stands, the separator and the name; the name alone for an empty folder.
    static std::string JoinKeepingFolder(const std::string& folder, const std::string& name);
};

}  // namespace brenloch
