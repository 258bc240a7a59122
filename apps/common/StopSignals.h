#pragma once

#include <pthread.h>

#include <csignal>

namespace brenloch::apps {

// Prepares a loopback server program for its threads: a peer that hangs up mid-reply must end only its
// own connection, and SIGINT and SIGTERM are blocked in every thread started afterwards so that only
// the program's own sigwait on the returned set takes them.
inline sigset_t BlockStopSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace brenloch::apps
