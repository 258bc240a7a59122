/*
 * Joins folder and name by plain text handling, without looking at any file.
 */
#include "src/coding/actions/spawning/PrefabPath.h"

namespace brenloch {

std::string PrefabPath::Join(const std::string& folder, const std::string& name) {
    const std::size_t end = folder.find_last_not_of(kSeparator);
    // "a/b//" and "c" give "a/b/c"; a folder of separators only, such as "//", gives "/c".
    return end == std::string::npos ? (folder.empty() ? name : kSeparator + name)
                                    : JoinKeepingFolder(folder.substr(0, end + 1), name);
}

std::string PrefabPath::JoinKeepingFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + kSeparator + name;
}

}  // namespace brenloch
