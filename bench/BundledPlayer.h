// What the benchmarks that play the bundled content share: the player's set-up before its first frame
// and the process's peak resident memory. The program defines BRENLOCH_SOURCE_DIR.
#pragma once

#include <sys/resource.h>

#include <filesystem>

#include "platform/core/app/Settings.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/physics/layers/LayerTable.h"
#include "platform/prefs/PlayerPrefs.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch::bench {

inline std::filesystem::path BundledContent() {
    return std::filesystem::path(BRENLOCH_SOURCE_DIR) / "content";
}

// What the player sets up before its first frame: the content's settings, layers and scene catalogue,
// preferences in the folder `data`, and the game's types.
inline void SetUpBundledPlayer(const std::filesystem::path& data) {
    const std::filesystem::path content = BundledContent();
    engine::Settings::SetCurrent(engine::Settings::Load(content));
    engine::ContentFolder::Use(content);
    engine::LayerTable::SetCurrent(engine::LayerTable::LoadFromContent(content));
    engine::SceneManager::SetCatalog(engine::SceneCatalog::Load(content));
    engine::PlayerPrefs::Open(data);
    BrenlochRegisterTypes();
}

// The process's peak resident memory so far, in KiB.
inline long PeakResidentKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace brenloch::bench
