/*
 * Holds the key texts, prefixes and suffixes under which the save store's readers and writers meet
 * in the preferences.
 */
#pragma once

#include <array>
#include <string_view>

#include "src/foundation/backend/BackendProtocol.h"

namespace brenloch {

// The player-preference keys of the save store.
struct SaveKeys {
    // Changing the text of a key leaves values saved under the old one unread.
    static constexpr std::string_view kProgress = "progress";
    static constexpr std::string_view kLevels = "levels";
    static constexpr std::string_view kCheckpoints = "checkpoints";
    static constexpr std::string_view kVariants = "variants";
    static constexpr std::string_view kTasks = "tasks";
    // Also the upload path of the resource list.
    static constexpr std::string_view kResources = BackendProtocol::kResourcePath;
    static constexpr std::string_view kProfile = "profile";
    static constexpr std::string_view kGuest = "guest";
    static constexpr std::string_view kPendingSuffix = ".pending";
    // Put before the name, so "volume" is stored as "float.volume".
    static constexpr std::string_view kFloatPrefix = "float.";
    // The order must match the vector's component indices: 0 is x, 2 is z.
    static constexpr std::array<std::string_view, 3> kVectorSuffixes{".x", ".y", ".z"};
};

}  // namespace brenloch
