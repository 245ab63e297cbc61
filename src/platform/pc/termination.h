// Requests to end the program (SIGTERM, SIGHUP, a closed terminal), taken on the main thread.
#pragma once

namespace pc {

// The handler runs from the input pump on the main thread, so it may do the normal
// shutdown (write files, restore the terminal) and exit. Without one the pump exits with
// status 1 after the presenter's own restore (atexit).
using TerminationHandler = void (*)();
void setTerminationHandler(TerminationHandler handler);
TerminationHandler terminationHandler();

// Async-signal-safe: only records the request.
void requestTermination();
bool terminationRequested();
// Used by the pump: true once per request, and clears it.
bool takeTerminationRequest();

}  // namespace pc
