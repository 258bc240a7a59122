#pragma once

#include <filesystem>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch::test {

// The level road as the save store holds it: {"progress": [...], "checkpoints": [...], "levels": [...],
// "resources": [...]}, each list in stored order with its records as the store writes them.
Json SavedProgressJson();

// The same, read from the preferences in `dataFolder` with the installation settings of `contentFolder`
// (the folders a player run was given); settings that cannot be read throw engine::SettingsError, and a
// data folder that does not exist or whose lists were saved under another key or IV std::runtime_error.
Json ReadSavedProgress(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder);

}  // namespace brenloch::test
