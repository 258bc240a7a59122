/*
 * Answers whether a required reference is set and logs each missing one once. The check goes
 * through a shared set of object and field pairs, so two missing fields on one object give two
 * errors, while the same field on another object is reported separately.
 */
#include "src/foundation/references/RequiredReference.h"

#include <set>
#include <string>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/ClearedOnReset.h"

namespace brenloch {
namespace {

// The object and field pairs already reported, forgotten when the engine starts fresh.
std::set<std::pair<int, std::string>, std::less<>>& ReportedMissingReferences() {
    static engine::ClearedOnReset<std::set<std::pair<int, std::string>, std::less<>>> reported;
    return *reported;
}

}  // namespace

bool HasRequiredReference(bool present, const engine::Object& owner, std::string_view field) {
    if (present)
        return true;
    // emplace inserts only a new pair, so second is true just for the first report.
    if (ReportedMissingReferences().emplace(owner.GetInstanceID(), std::string(field)).second)
        engine::Debug::LogError("'" + owner.name() + "' needs its " + std::string(field) + " set", &owner);
    return false;
}

}  // namespace brenloch
