/*
 * Gives the profile reply a typed shape whose Members function pairs each field with its JSON
 * name. WebBackend::RefreshProfile parses the reply into it, checks the name, and moves it into
 * StoreRefreshedProfile, which makes it the last part of a new ProfileRecord.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/foundation/save/records/CheckpointRecord.h"
#include "src/foundation/save/records/JsonRecord.h"
#include "src/foundation/save/records/LevelRecord.h"
#include "src/foundation/save/records/ProgressEntry.h"
#include "src/foundation/save/records/ResourceRecord.h"
#include "src/foundation/save/records/TaskRecord.h"
#include "src/foundation/save/records/VariantRecord.h"

namespace brenloch {

// The backend's copy of the player's account values and progress lists. A list the backend left out
// is none.
struct ServerProfile {
    std::optional<std::string> name{};
    std::optional<std::string> email{};
    std::optional<std::string> country{};
    std::optional<std::string> school{};
    std::optional<std::string> grade{};
    std::optional<std::string> avatar{};
    std::optional<std::string> joined{};
    // Held as raw Json, so no fixed type is imposed on the value.
    Json eighth{};
    Json ninth{};
    std::optional<std::vector<ResourceRecord>> resourceRecords{};
    std::optional<std::vector<LevelRecord>> levelRecords{};
    std::optional<std::vector<VariantRecord>> variantRecords{};
    std::optional<std::vector<CheckpointRecord>> checkpoints{};
    std::optional<std::vector<ProgressEntry>> progressEntries{};
    std::optional<std::vector<TaskRecord>> taskRecords{};

    bool operator==(const ServerProfile&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("name", self.name);
        visit("email", self.email);
        visit("country", self.country);
        visit("school", self.school);
        visit("grade", self.grade);
        visit("avatar", self.avatar);
        visit("joined", self.joined);
        visit("eighth", self.eighth);
        visit("ninth", self.ninth);
        // From here on most JSON names differ from the field names: "resources" fills
        // resourceRecords and "progress" fills progressEntries. Renaming a field is harmless to
        // the format, but changing a string here changes which member of the reply is looked up.
        visit("resources", self.resourceRecords);
        visit("levels", self.levelRecords);
        visit("variants", self.variantRecords);
        visit("checkpoints", self.checkpoints);
        visit("progress", self.progressEntries);
        visit("tasks", self.taskRecords);
    }
};

}  // namespace brenloch
