#pragma once

#include <string_view>

#include "src/foundation/backend/ServerProfile.h"
#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch::test {

// Keeps an accepted upload in an account's server profile, as the real backend keeps what it accepts:
// a progress entry, variant, task or checkpoint replaces the record with its id or is appended (a
// checkpoint also takes the reached flag from the other checkpoints of its level and is the current
// one); a level upload records its level done, with the value the game's own level records carry; a
// resource snapshot replaces the resource list. Throws when the item is not a record of the path's kind
// or the path is no upload path; the profile is then unchanged.
void ApplyUpload(ServerProfile& profile, std::string_view path, const Json& item);

}  // namespace brenloch::test
