/*
 * Decides whether one more copy may be made, from a per-frame tally kept here and the world's live
 * count. Admit restarts the tally when the frame number changes, tests both bounds and counts the
 * copies it lets through.
 */
#include "platform/core/object/SpawnLimits.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/ClearedOnReset.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/World.h"

namespace engine {
namespace {

struct SpawnCount {
    int frame = -1;
    int made = 0;
    bool frameBoundLogged = false;
    bool liveBoundLogged = false;
};

ClearedOnReset<SpawnCount>& Count() {
    static ClearedOnReset<SpawnCount> count;
    return count;
}

// Answers false so that Admit can return the result directly. `logged` is the flag of the bound
// that was hit; setting it keeps later refusals quiet.
bool Refuse(bool& logged, const std::string& why) {
    if (!logged)
        Debug::LogError(why);
    logged = true;
    return false;
}

}  // namespace

bool SpawnLimits::Admit(std::string_view name) {
    SpawnCount& count = *Count();
    if (count.frame != Time::frameCount()) {
        count.frame = Time::frameCount();
        count.made = 0;
    }
    const std::string copy = "'" + std::string(name) + "'";
    // Refused copies are not counted, so made stops at 10,000 and the 10,001st request is turned
    // away.
    if (count.made >= kMaxPerFrame)
        return Refuse(count.frameBoundLogged, "Instantiate: more than " + std::to_string(kMaxPerFrame) +
                                                  " instances in one frame; the copy of " + copy +
                                                  " and any others past the bound are not made.");
    if (World::Current().liveCount() >= kMaxLiveObjects)
        return Refuse(count.liveBoundLogged, "Instantiate: the world holds " +
                                                 std::to_string(kMaxLiveObjects) +
                                                 " game objects and assets; the copy of " + copy +
                                                 " and any others past the bound are not made.");
    ++count.made;
    return true;
}

}  // namespace engine
