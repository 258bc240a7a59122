/*
 * Maps bundles to files in the download cache, reads them back verified and clears leftovers of
 * interrupted downloads. Every path is built through InCache, which needs a data folder and
 * refuses a path that resolves outside it. The paths are resolved anew on each call, so a changed
 * link is noticed the next time.
 */
#include "platform/content/BundleCache.h"

#include "platform/content/ContentError.h"
#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContainedPath.h"
#include "platform/core/assets/InputFile.h"

namespace engine {
namespace {

// Throwing on an empty path keeps the cache from being created relative to the working directory.
std::filesystem::path DataFolder() {
    const std::string& data = Application::persistentDataPath();
    if (data.empty())
        throw ContentError("remote content needs a data folder for its cache, and the application has none");
    return data;
}

// The cache's own place, or one of its files, where links cannot take it out of the data folder.
std::filesystem::path InCache(const std::filesystem::path& relativePath) {
    const std::filesystem::path data = DataFolder();
    const auto path = ContainedPath::Resolve(data, relativePath);
    if (!path)
        throw ContentError("the content cache " + (data / relativePath).string() +
                           " leads outside the data folder " + data.string());
    return *path;
}

}  // namespace

std::filesystem::path BundleCache::Folder() {
    return InCache(kFolderName);
}

std::filesystem::path BundleCache::PathOf(const BundleEntry& bundle) {
    return InCache(std::filesystem::path(kFolderName) / bundle.file);
}

std::filesystem::path BundleCache::PartialPathOf(const BundleEntry& bundle) {
    return InCache(std::filesystem::path(kFolderName) / (bundle.file + kPartialSuffix));
}

std::optional<std::string> BundleCache::ReadVerified(const BundleEntry& bundle) {
    // Resolved outside the try block, so a missing data folder or an escaping link reaches the
    // caller and is not taken for a missing file.
    const auto file = PathOf(bundle);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    try {
        std::string bytes = InputFile::Read(file, InputFileLimit::kContent);
        // A damaged or outdated file counts as absent, just like an unreadable one below.
        if (bundle.MismatchIn(bytes))
            return std::nullopt;
        return bytes;
    } catch (const AssetError&) {
        return std::nullopt;
    }
}

void BundleCache::RemovePartialFiles() {
    // Folder would throw here, yet without a data folder there is simply nothing to remove.
    if (Application::persistentDataPath().empty())
        return;
    std::error_code error;
    // With the error code, a cache folder that does not exist yet gives an empty loop.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
        const auto& file = entry.path();
        if (!file.filename().string().ends_with(kPartialSuffix))
            continue;
        std::error_code removal;
        if (std::filesystem::remove(file, removal))
            Debug::Log("Removed the partial download " + file.string() + " that an earlier run left behind");
        else if (removal)
            Debug::LogWarning("Cannot remove the partial download " + file.string() + ": " +
                              removal.message());
    }
}

}  // namespace engine
