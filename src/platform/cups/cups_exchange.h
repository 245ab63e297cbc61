// The print server through CUPS: each job's exchange in a child process with a deadline, which the program can always leave.
#pragma once
#include <string>

#include "platform/pc/print_server.h"

namespace cups {

// The whole exchange with the server, from the connection to its last answer, takes at
// most this long.
constexpr int EXCHANGE_DEADLINE_MS = 10000;

// Sends the job (see runCupsJob) from a child process, so that nothing libcups does can
// hold the program: at the deadline the child shuts its connection, cancels the job where
// it was created and the outcome is NO_ANSWER; a child that does not end is killed. While
// it waits the program keeps answering: a break runs the break hook (the child is told to
// stop and cancels the job on its own) and a termination request ends the program (the
// child, told by the system, does the same).
pc::PrintJobOutcome sendThroughCups(const std::string& document, const char* format,
                                    const char* title);

// Makes sendThroughCups the PC's print server.
void useCupsPrintServer();

// For tests: the deadline in milliseconds (0 or less restores EXCHANGE_DEADLINE_MS).
void setExchangeDeadline(int milliseconds);

}  // namespace cups
