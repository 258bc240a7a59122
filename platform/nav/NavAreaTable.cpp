/*
 * Keeps the area names in one list where a name's index is its area number, so the built-in names
 * come first and file names follow in file order. Loading fills a fresh table and throws on the
 * first bad entry, so a failed load leaves the installed table as it was. SetCurrent installs a
 * table, and lookups through current() then see it.
 */
#include "platform/nav/NavAreaTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContainedPath.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonFile.h"

namespace engine {
namespace {

NavAreaTable& installedNavAreas() {
    static NavAreaTable table;
    return table;
}

[[noreturn]] void RefuseNavAreaFile(const std::filesystem::path& file, const std::string& problem) {
    throw AssetError("Navigation area file " + file.string() + ": " + problem);
}

}  // namespace

// The order must match kWalkable = 0 and kNotWalkable = 1.
NavAreaTable::NavAreaTable() : names_{"Walkable", "Not Walkable", "Jump"} {}

NavAreaTable NavAreaTable::Load(const std::filesystem::path& file) {
    const nlohmann::json document = JsonFile::Read(file, InputFileLimit::kSmall);
    // The checks run left to right: indexing a const JSON object by a missing key is undefined, so
    // contains comes first.
    if (!document.is_object() || !document.contains("areas") || !document["areas"].is_array())
        RefuseNavAreaFile(file, "expected an object with an \"areas\" array of names");
    NavAreaTable table;
    const nlohmann::json& names = document["areas"];
    // With three built-in names and a limit of 16, a file may add 13.
    if (table.names_.size() + names.size() > static_cast<std::size_t>(kMaxAreas))
        RefuseNavAreaFile(file, "holds " + std::to_string(names.size()) + " areas, at most " +
                                    std::to_string(kMaxAreas - table.count()) + " are allowed");
    for (const nlohmann::json& name : names) {
        if (!name.is_string() || name.get<std::string>().empty())
            RefuseNavAreaFile(file, "every area needs a name");
        // The search covers the built-in names too, so a file that lists "Jump" is refused.
        if (table.AreaOf(name.get<std::string>()) != -1)
            RefuseNavAreaFile(file, "the area '" + name.get<std::string>() + "' is named twice");
        table.names_.push_back(name.get<std::string>());
    }
    return table;
}

NavAreaTable NavAreaTable::LoadFromContent(const std::filesystem::path& contentFolder) {
    const std::filesystem::path file = ContainedPath::Require(contentFolder, kFileName, "content");
    // The link itself is examined, not its target, so a dangling link reaches Load instead of
    // passing for an absent file.
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        return NavAreaTable();
    return Load(file);
}

const NavAreaTable& NavAreaTable::current() {
    return installedNavAreas();
}

void NavAreaTable::SetCurrent(NavAreaTable table) {
    installedNavAreas() = std::move(table);
}

int NavAreaTable::AreaOf(std::string_view name) const {
    const auto found = std::find(names_.begin(), names_.end(), name);
    return found != names_.end() ? static_cast<int>(found - names_.begin()) : -1;
}

}  // namespace engine
