#include "platform/core/assets/ContentFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/assets/AssetError.h"

namespace engine {
namespace {

std::filesystem::path& TheRoot() {
    static std::filesystem::path root = "content";
    return root;
}

}  // namespace

const std::filesystem::path& ContentFolder::root() {
    return TheRoot();
}

void ContentFolder::Use(std::filesystem::path folder) {
    TheRoot() = std::move(folder);
}

std::optional<std::filesystem::path> ContentFolder::Resolve(std::string_view relativePath) {
    const std::filesystem::path relative(relativePath);
    if (relative.empty() || relative.has_root_path())
        return std::nullopt;
    const bool climbs = std::any_of(relative.begin(), relative.end(),
                                    [](const std::filesystem::path& part) { return part == ".."; });
    if (climbs)
        return std::nullopt;
    return TheRoot() / relative;
}

std::filesystem::path ContentFolder::RequireFile(std::string_view relativePath) {
    const auto file = Resolve(relativePath);
    if (!file)
        throw AssetError("'" + std::string(relativePath) + "' is not a path inside the content folder");
    return *file;
}

std::string ContentFolder::Read(std::string_view relativePath) {
    return ReadFile(RequireFile(relativePath));
}

std::string ContentFolder::ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream in(file, std::ios::binary);
    if (!std::filesystem::is_regular_file(file, error) || !in)
        throw AssetError("cannot read the file " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace engine
