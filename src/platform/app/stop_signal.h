#pragma once
// SIGINT and SIGTERM ask a run to stop: the frame loop and any `wait` end at the next frame, the game
// shuts down and saves. The request is process-wide state by nature (a signal handler can reach nothing
// else), kept to one flag.
namespace eng {

// Installs the handlers without SA_RESTART, so that a blocking read of driver commands ends too.
void InstallStopHandlers();
bool StopRequested();
// The signal that asked to stop (0 when none).
int StopSignal();
// As a signal would (for tests and for the window's close button); 0 clears the request.
void RequestStop(int signal);
// "SIGINT", "SIGTERM" or "signal N".
const char* StopSignalName(int signal);

}  // namespace eng
