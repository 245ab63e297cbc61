// One print job through libcups: the server, the default destination, a job of one document, its answers judged.
#pragma once
#include <string>

#include "platform/pc/print_server.h"

namespace cups {

// What became of a job, and the job that was left half way on the server (0: none), which
// cancelCupsJob takes away.
struct CupsJobRun {
  pc::PrintJobOutcome outcome;
  int unfinishedJob = 0;
  std::string destination;
};

// Sends the document as one job with this title to the default destination as CUPS
// resolves it (the PRINTER and LPDEST variables, the user's and the system's lpoptions
// default, then the server's default) on the server that CUPS_SERVER or client.conf names.
// Nothing asks for a password. It runs until the server has answered, or until
// stopCupsExchange shuts its connection; its waits are not limited otherwise.
CupsJobRun runCupsJob(const std::string& document, const char* format, const char* title);

// Cancels the job on a new connection, waiting at most timeoutMs for the connection.
void cancelCupsJob(const CupsJobRun& run, int timeoutMs);

// Async-signal-safe: shuts the exchange's connection, so that every wait of libcups on it
// ends, and makes it give up wherever it looks for a cancellation.
void stopCupsExchange();
// Whether stopCupsExchange was called.
bool cupsExchangeStopped();

}  // namespace cups
