// The system's print server as our PC offers it: one job of one document, sent by whoever the program put in.
#pragma once
#include <string>

namespace pc {

enum class PrintJobResult {
  SENT,             // the server took the job; text names the destination
  NO_DESTINATION,   // no server answered, or it has no destination for us
  NO_SUCH_PRINTER,  // the destination the user named does not exist; text is its name
  REFUSED,          // the server refused the job; text is its reason
  NOT_UNDERSTOOD,   // the server answered, but not with anything that reads as an answer
  NO_ANSWER,        // the exchange did not end within its deadline
};

struct PrintJobOutcome {
  PrintJobResult result = PrintJobResult::NO_DESTINATION;
  std::string text;  // in code page 437, its control characters replaced
};

// Sends the document (of a MIME type such as "image/png") with this title as one job to
// the default destination. Never holds the program past a fixed deadline, and answers
// Ctrl-C (the break hook runs) and termination requests while it waits.
using PrintJobSender = PrintJobOutcome (*)(const std::string& document, const char* format,
                                           const char* title);

// The print server's sender, put in by the program's entry point (nullptr: none, so no
// printer is set up).
void setPrintServer(PrintJobSender sender);
PrintJobOutcome sendPrintJob(const std::string& document, const char* format, const char* title);

}  // namespace pc
