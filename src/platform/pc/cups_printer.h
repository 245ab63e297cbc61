// Print jobs to the system's printers through CUPS: the default destination, one document per job.
#pragma once
#include <string>

namespace pc {

enum class CupsJobResult {
  SENT,            // the server took the job
  NO_DESTINATION,  // no server answered, or it has no destination for us
  REFUSED,         // the server refused the job; error holds its reason
};

struct CupsJobOutcome {
  CupsJobResult result = CupsJobResult::NO_DESTINATION;
  std::string error;  // CUPS's own text for a refused job, in code page 437
};

// Sends the document (of a MIME type such as "image/png") as one job with this title to
// the default destination as CUPS resolves it: the PRINTER and LPDEST variables, the user's
// and the system's lpoptions default, then the server's default. The server is the one
// CUPS_SERVER or client.conf names. Every wait for the server gives up after a few
// seconds, and nothing asks the user for a password.
CupsJobOutcome sendCupsJob(const std::string& document, const char* format, const char* title);

}  // namespace pc
