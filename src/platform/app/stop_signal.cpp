/*
 * Keeps the latest stop request in one process-wide flag, which a signal handler or RequestStop
 * sets and the run loops poll.
 */
#include "platform/app/stop_signal.h"

#include <csignal>

namespace eng {

namespace {

// A signal can arrive in mid-statement, so the flag has a type that a handler can write whole and
// is reread at each test.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) {
    stopSignal = signal;
}

}  // namespace

void InstallStopHandlers() {
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool StopRequested() {
    return stopSignal != 0;
}

int StopSignal() {
    return stopSignal;
}

void RequestStop(int signal) {
    stopSignal = signal;
}

const char* StopSignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "a signal";
    }
}

}  // namespace eng
