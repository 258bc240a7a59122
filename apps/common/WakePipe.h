#pragma once

#include <poll.h>

#include <chrono>
#include <vector>

namespace brenloch::apps {

// Wakes a thread that sleeps in poll on its sockets: the pipe's read end is polled with them, and a
// byte written to it ends the sleep.
class WakePipe {
public:
    // Throws std::runtime_error when the pipe cannot be made.
    WakePipe();
    ~WakePipe();
    WakePipe(const WakePipe&) = delete;
    WakePipe& operator=(const WakePipe&) = delete;

    void Wake();
    // Sleeps until a socket of `polled` (after the pipe's own entry, which this fills in) is ready, a
    // wake-up comes or `until` passes (never, when max), and reads the wake-ups away.
    void Poll(std::vector<pollfd>& polled, std::chrono::steady_clock::time_point until);

private:
    int ends_[2] = {-1, -1};
};

}  // namespace brenloch::apps
