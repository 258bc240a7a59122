#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The names of the navigation areas: "Walkable" 0, "Not Walkable" 1 and "Jump" 2, then the content
// folder's nav-areas.json ({"areas": ["Water", "Road"]}) appends more, up to 16 areas in all.
class NavAreaTable {
public:
    static constexpr int kMaxAreas = 16;
    static constexpr int kWalkable = 0;
    static constexpr int kNotWalkable = 1;
    static constexpr std::string_view kFileName = "nav-areas.json";

    // The built-in areas alone.
    NavAreaTable();

    // Reads an area file; throws AssetError naming the file when it cannot be read or is malformed.
    static NavAreaTable Load(const std::filesystem::path& file);
    // The content folder's area file when there is one, else the built-in table; throws AssetError for
    // one that a link takes outside the folder.
    static NavAreaTable LoadFromContent(const std::filesystem::path& contentFolder);

    static const NavAreaTable& current();
    static void SetCurrent(NavAreaTable table);

    // The area with that name; -1 for an unknown name.
    int AreaOf(std::string_view name) const;
    int count() const { return static_cast<int>(names_.size()); }

private:
    std::vector<std::string> names_;
};

}  // namespace engine
