// Test harness: a private CUPS server on a socket in a directory of its own, with a queue that captures jobs.
#pragma once
#include <sys/types.h>

#include <string>

#include "harness/temp_dir.h"

namespace harness {

// Starts cupsd in the foreground on DIR/cups.sock with its spool, state and logs under
// DIR, and a raw queue "cap" (the server's default) whose backend copies each job to
// DIR/out/job-N. The system's own CUPS is never touched. The server is stopped (and the
// directory removed) on destruction. Needs cupsd and lpadmin and to run as root (cupsd
// runs its backends as the user lp); ready() says whether it came up.
class CupsServer {
 public:
  CupsServer();
  ~CupsServer();
  CupsServer(const CupsServer&) = delete;
  CupsServer& operator=(const CupsServer&) = delete;

  // Empty when the server can be had; otherwise why not (for GTEST_SKIP or a failure).
  const std::string& unavailable() const { return unavailable_; }
  bool ready() const { return unavailable_.empty(); }
  // The value for CUPS_SERVER.
  std::string socket() const { return dir_.file("cups.sock"); }
  // Runs a CUPS command-line tool against this server (with a time-out); its exit status.
  int run(const std::string& command) const;
  // Waits until the capture file of job number (1 for the first) is complete and gives its
  // bytes (empty after the time-out).
  std::string waitForJob(int number, int milliseconds = 10000) const;
  // The directory where the job's attributes are kept (its title among them).
  std::string spool() const { return dir_.file("spool"); }

  // Whether this machine can run the server at all (cupsd installed, running as root);
  // empty when it can, otherwise why not.
  static std::string missingPrerequisite();

 private:
  TempDir dir_{"fishin_cups"};
  pid_t pid_ = -1;
  std::string unavailable_;
};

}  // namespace harness
