#include "tests/support/SavedProgress.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/app/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/store/SaveKeys.h"

namespace brenloch::test {
namespace {

// The store counts a value it cannot decrypt as absent, so lists saved under another key or IV would
// read as empty ones: a stored list that does not decrypt to JSON is an error instead.
void RequireReadableLists(const std::filesystem::path& contentFolder,
                          const std::filesystem::path& dataFolder) {
    for (std::string_view key :
         std::array{SaveKeys::kProgress, SaveKeys::kCheckpoints, SaveKeys::kLevels, SaveKeys::kResources}) {
        const std::string name(key);
        if (!engine::PlayerPrefs::HasKey(name))
            continue;
        bool readable = false;
        try {
            readable = Json::accept(SaveStore::Decrypt(engine::PlayerPrefs::GetString(name)));
        } catch (const std::exception&) {
            readable = false;
        }
        if (!readable)
            throw std::runtime_error("the saved list '" + name + "' of " + dataFolder.string() +
                                     " does not decrypt with the save key and IV of " +
                                     contentFolder.string() + ": it was saved under another save key or IV");
    }
}

}  // namespace

Json SavedProgressJson() {
    return Json{{"progress", SaveStore::GetProgressEntries()},
                {"checkpoints", SaveStore::GetCheckpoints()},
                {"levels", SaveStore::GetLevelRecords()},
                {"resources", SaveStore::GetResourceRecords()}};
}

Json ReadSavedProgress(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder) {
    // Opening the preferences would make a missing folder and read an empty road from it.
    if (!std::filesystem::is_directory(dataFolder))
        throw std::runtime_error("the data folder " + dataFolder.string() + " does not exist");
    engine::Settings::SetCurrent(engine::Settings::Load(contentFolder));
    engine::PlayerPrefs::Open(dataFolder);
    SaveStore::Reset();
    try {
        RequireReadableLists(contentFolder, dataFolder);
    } catch (const std::runtime_error&) {
        engine::PlayerPrefs::Close();
        throw;
    }
    Json progress = SavedProgressJson();
    SaveStore::Reset();
    engine::PlayerPrefs::Close();
    return progress;
}

}  // namespace brenloch::test
