#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimatorState.h"

namespace engine {

// A state machine of an animator controller: its states, the transitions that may start from any
// state (checked before the current state's own), and the state it starts in.
struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    int defaultState = 0;

    // Room for `count` states in all, so that adding them grows neither the states nor their index.
    void ReserveStates(std::size_t count);
    // Adds a state at the end of the states; a hash it shares with an earlier state keeps finding that one.
    void AddState(AnimatorState state);
    // The index of the state whose name hash or full path hash is `hash`; -1 when there is none.
    int FindState(int hash) const;

private:
    std::unordered_map<int, int> stateByHash_;
};

}  // namespace engine
