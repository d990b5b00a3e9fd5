#pragma once

// When the session ends, or the user asks the program to end from outside it (SIGTERM, SIGHUP,
// SIGINT), the event loop ends as it does when the window is closed, so that the program finishes
// its work the usual way; by default these signals end it on the spot.
void QuitOnTerminationSignals();
