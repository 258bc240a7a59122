/*
 * Turns a request path into an opened file or a refusal with an HTTP status. Lookup rejects
 * control characters, resolves the path below the root with its links followed, asks Contains
 * whether the result is still inside, and only then opens it. The root is made canonical once, at
 * construction, because Contains compares it with canonical paths.
 */
#include "apps/contentserver/ServedFolder.h"

#include <algorithm>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"

namespace {

constexpr int kServed = 200;
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

ServedFolder::Answer Refusal(int status, std::string reason) {
    return {status, nullptr, status == kNotFound ? "not found" : "refused", std::move(reason)};
}

}  // namespace

ServedFolder::ServedFolder(const std::filesystem::path& root) : root_(std::filesystem::canonical(root)) {}

ServedFolder::Answer ServedFolder::Lookup(std::string_view requestPath) const {
    // A decoded "%00" would otherwise cut the path short at the system call.
    if (HasControlCharacter(requestPath))
        return Refusal(kBadRequest, "the path holds a control character");
    // Joining a path that still has its leading slash would drop root_ altogether.
    const std::filesystem::path relative = std::filesystem::path(requestPath).relative_path();
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(root_ / relative, error);
    if (error)
        return Refusal(kNotFound, error.message());
    if (!Contains(file))
        return Refusal(kNotFound, "its real path " + file.string() + " is outside the served folder");
    try {
        return {kServed,
                std::make_shared<const engine::InputFileStream>(file, engine::InputFileLimit::kContent),
                {},
                {}};
    } catch (const engine::AssetError& refused) {
        return Refusal(kForbidden, refused.what());
    }
}

bool ServedFolder::Contains(const std::filesystem::path& file) const {
    // Compares whole components, not characters: with root /srv/www, the file /srv/www2/a differs
    // at www2 and is outside. The folder itself fails too, as it leaves nothing in inFile.
    const auto [inRoot, inFile] = std::ranges::mismatch(root_, file);
    return inRoot == root_.end() && inFile != file.end();
}
