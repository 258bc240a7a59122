#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/content/BundleEntry.h"

namespace engine {

// Where downloaded remote bundles are kept: the folder "content_cache" in the application's data
// folder, one file per bundle under the bundle's file name; a download in progress is written to the
// same name with ".part" added.
class BundleCache {
public:
    static constexpr const char* kFolderName = "content_cache";
    static constexpr const char* kPartialSuffix = ".part";

    // Each throws ContentError when the application has no data folder, or when a symbolic link (of the
    // cache folder or of the file) takes the path outside the data folder.
    static std::filesystem::path Folder();
    static std::filesystem::path PathOf(const BundleEntry& bundle);
    static std::filesystem::path PartialPathOf(const BundleEntry& bundle);

    // The cached file's bytes when it is there and still matches the bundle's size and hash; throws as
    // PathOf does.
    static std::optional<std::string> ReadVerified(const BundleEntry& bundle);

    // Deletes the partial files in the cache folder: called when the cache opens, before any download
    // of this run has started, so each one is what a run that was stopped mid-download left behind.
    // Nothing happens without a data folder; throws as Folder does.
    static void RemovePartialFiles();
};

}  // namespace engine
