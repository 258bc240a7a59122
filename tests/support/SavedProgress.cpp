#include "tests/support/SavedProgress.h"

#include <stdexcept>

#include "platform/core/app/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/save/SaveStore.h"

namespace brenloch::test {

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
    Json progress = SavedProgressJson();
    SaveStore::Reset();
    engine::PlayerPrefs::Close();
    return progress;
}

}  // namespace brenloch::test
