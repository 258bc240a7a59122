#pragma once

namespace brenloch {

// What the start-up scene decided for this run of the program.
struct LaunchState {
    // Set once at start-up when the player plays as a guest; never cleared during the run.
    static inline bool StartedAsGuest = false;
};

}  // namespace brenloch
