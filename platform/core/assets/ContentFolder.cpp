/*
 * Keeps the one content root of the process and resolves, checks and reads files against it.
 */
#include "platform/core/assets/ContentFolder.h"

#include "platform/core/assets/ContainedPath.h"
#include "platform/core/assets/InputFile.h"

namespace engine {
namespace {

// Until Use is called this is "content", relative to the working directory. root() returns a
// reference to this same object, so a reference kept by a caller shows a later Use.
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
    return ContainedPath::Resolve(TheRoot(), relativePath);
}

std::filesystem::path ContentFolder::RequireFile(std::string_view relativePath) {
    return ContainedPath::Require(TheRoot(), relativePath, "content");
}

std::string ContentFolder::Read(std::string_view relativePath) {
    return InputFile::Read(RequireFile(relativePath), InputFileLimit::kContent);
}

}  // namespace engine
