// Test harness: a misbehaving print server on a Unix socket in a folder of its own, for CUPS_SERVER.
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "harness/temp_dir.h"

namespace harness {

// How the server answers the requests of an IPP client.
enum class PrintServerBehaviour {
  GOOD,            // answers every request, takes the job: a destination "Misbehaving"
  TRICKLE,         // answers as GOOD does, one byte a second
  SILENT,          // accepts the connection, reads, and never answers
  HOLD_CONTINUE,   // answers "100 Continue" to the first request and then nothing more
  GARBAGE,         // answers bytes that are not HTTP, and closes
  LYING_LENGTH,    // a Content-Length far longer than the answer it sends, then closes
  UNAUTHORIZED,    // 401, asking for a password
  REFUSE_JOB,      // answers as GOOD does, but refuses Create-Job with the given reason
  STALL_DOCUMENT,  // answers as GOOD does until the document comes, then nothing more
};

// IPP operation codes the tests look for.
constexpr int IPP_CREATE_JOB = 0x0005;
constexpr int IPP_SEND_DOCUMENT = 0x0006;
constexpr int IPP_CANCEL_JOB = 0x0008;

class FakePrintServer {
 public:
  // The server starts listening at once; answerDelayMs holds every answer back that long
  // first (a misbehaving server that takes its time).
  explicit FakePrintServer(PrintServerBehaviour behaviour, std::string reason = "",
                           int answerDelayMs = 0);
  ~FakePrintServer();
  FakePrintServer(const FakePrintServer&) = delete;
  FakePrintServer& operator=(const FakePrintServer&) = delete;

  // The value for CUPS_SERVER; empty when the server could not start.
  std::string socket() const { return listening_ ? path_ : ""; }
  // The IPP operations received so far, in order.
  std::vector<int> operations() const;
  // Waits until the operation has come (false after the time-out).
  bool waitForOperation(int operation, int milliseconds) const;
  // Waits until a client has connected (false after the time-out).
  bool waitForConnection(int milliseconds) const;

 private:
  void acceptLoop();
  void serve(int connection);
  // Sleeps, or false when the server is being stopped.
  bool pause(int milliseconds) const;
  bool send(int connection, const std::string& bytes, bool trickle) const;

  PrintServerBehaviour behaviour_;
  std::string reason_;
  int answerDelayMs_;
  TempDir dir_{"fake_print_server"};
  std::string path_;
  int listener_ = -1;
  int stopRead_ = -1, stopWrite_ = -1;
  bool listening_ = false;
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::vector<std::thread> connections_;
  std::vector<int> operations_;
  std::atomic<int> connectionCount_{0};
};

}  // namespace harness
