#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace engine {

// Runs every live tween, sequence and delayed call, once per frame from the frame loop's tween
// stage: each moves on by the frame's scaled delta, or by the unscaled delta when it ignores the time
// scale. Tweens made during an update first run in the next one. Killed and finished tweens drop
// out. Main thread only.
class TweenManager {
public:
    // The manager the tween factories register with. It runs in the engine's tween stage, on the
    // frame's deltaTime and unscaledDeltaTime, and is emptied when the engine resets.
    static TweenManager& Main();

    void Add(std::shared_ptr<TweenCore> tween);
    void Update(float scaledDelta, float unscaledDelta);

    // Each returns how many tweens it reached. Nested tweens are reached through their sequence.
    int Kill(const void* target, bool complete = false);
    int KillById(const std::string& id, bool complete = false);
    int KillAll(bool complete = false);
    // Drops every tween without running any callback.
    void Clear();
    int Complete(const void* target);
    int Pause(const void* target);
    int Play(const void* target);
    bool IsTweening(const void* target) const;
    // Live top-level tweens (running, paused or waiting for their first update).
    int ActiveCount() const;

private:
    using Action = std::function<void(TweenCore&)>;
    using Match = std::function<bool(const TweenCore&)>;

    int ForEachMatch(const Match& match, const Action& action);
    std::vector<std::shared_ptr<TweenCore>> TakeMatchList();
    static bool Live(const TweenCore& tween) { return tween.active() && !tween.nested(); }
    void DropEnded();

    std::vector<std::shared_ptr<TweenCore>> running_;
    std::vector<std::shared_ptr<TweenCore>> pending_;
    // Tweens a Clear let go of during an update, held until the update is over: one of them may be
    // running the callback that cleared.
    std::vector<std::shared_ptr<TweenCore>> cleared_;
    // Emptied match lists of earlier target operations, one for each that ran at the same time.
    std::vector<std::vector<std::shared_ptr<TweenCore>>> keptMatchLists_;
    int updateDepth_ = 0;
    bool anyEnded_ = false;
};

}  // namespace engine
