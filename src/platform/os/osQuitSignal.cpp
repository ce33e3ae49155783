/*
 * Shares one flag between the signal handler and its reader; nothing clears it, so a request
 * stays.
 */
#include "osQuitSignal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t theQuitRequested = 0;

void quitHandler(int) { theQuitRequested = 1; }

}  // namespace

void osInstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = quitHandler;
    // Restartable system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool osQuitRequested() noexcept { return theQuitRequested != 0; }
