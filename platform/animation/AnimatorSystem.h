#pragma once

#include <vector>

namespace engine {

class Animator;

// The animators that are running (enabled, on active game objects), updated once per frame in the
// frame loop's animation stage in the order they started running.
class AnimatorSystem {
public:
    static void Add(Animator& animator);
    static void Remove(Animator& animator);
    // The animation stage: every running animator plays on by the frame's scaled delta time.
    static void UpdateAll();

private:
    static std::vector<Animator*>& running();
};

}  // namespace engine
