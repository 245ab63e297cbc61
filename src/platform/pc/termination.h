// Requests to end the program (SIGTERM, SIGHUP, a closed terminal), taken on the main thread.
#pragma once

namespace pc {

// The handler runs on the main thread, so it may do the normal shutdown (write files,
// restore the terminal) and exit. Without one the program exits with status 1 after the
// presenter's own restore (atexit).
using TerminationHandler = void (*)();
void setTerminationHandler(TerminationHandler handler);
TerminationHandler terminationHandler();

// Async-signal-safe: only records the request.
void requestTermination();

// Takes a waiting request: runs the handler and exits (status 1 when the handler returns).
// The input pump, every key read and key test and every pause look here first. Requests
// that come while the handler runs are dropped: its shutdown is never begun a second time.
void endIfTerminationRequested();

// Starts over: no handler, no waiting request.
void resetTermination();

}  // namespace pc
