#include "apps/player/QuitSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t receivedSignal = 0;

constexpr int kQuitSignals[] = {SIGINT, SIGTERM};

// Only async-signal-safe calls: the handler uses this too.
void SetDisposition(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    // Blocking the other quit signal while the handler runs keeps a second one for after the reset.
    sigemptyset(&action.sa_mask);
    for (const int signal : kQuitSignals)
        sigaddset(&action.sa_mask, signal);
    // Interrupted reads and waits of the game carry on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : kQuitSignals)
        sigaction(signal, &action, nullptr);
}

void OnQuitSignal(int signal) {
    receivedSignal = signal;
    SetDisposition(SIG_DFL);
}

}  // namespace

void QuitSignals::Install() {
    SetDisposition(&OnQuitSignal);
}

int QuitSignals::received() {
    return receivedSignal;
}
