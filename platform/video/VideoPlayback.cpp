/*
 * Advances the tracked video players in the LateUpdate stage. Track makes sure the stage hook
 * exists and adds a player unless it is already listed.
 */
#include "platform/video/VideoPlayback.h"

#include <algorithm>
#include <vector>

#include "platform/core/loop/StageHook.h"
#include "platform/core/loop/Time.h"
#include "platform/video/VideoPlayer.h"

namespace engine {
namespace {

std::vector<Ref<VideoPlayer>>& Tracked() {
    static std::vector<Ref<VideoPlayer>> players;
    return players;
}

}  // namespace

void VideoPlayback::Track(VideoPlayer& player) {
    EnsureStageHook<&VideoPlayback::AdvanceAll>(FrameStage::LateUpdate);
    auto& players = Tracked();
    if (std::find(players.begin(), players.end(), &player) == players.end())
        players.emplace_back(&player);
}

void VideoPlayback::AdvanceAll() {
    auto& players = Tracked();
    const double seconds = Time::unscaledDeltaTime();
    // The predicate does the advancing: a player leaves the list once it is destroyed or its
    // Advance returns false, and needs Track to return.
    std::erase_if(players, [seconds](const Ref<VideoPlayer>& player) {
        return player == nullptr || !player->Advance(seconds);
    });
}

}  // namespace engine
