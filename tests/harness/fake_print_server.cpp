// Test harness: a print server that speaks just enough HTTP and IPP to be believed, and misbehaves on purpose.
#include "harness/fake_print_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace harness {
namespace {

// Listens on a Unix socket, reads HTTP requests carrying IPP, records their operation codes and
// answers as the chosen behaviour demands. One thread accepts connections and gives each a thread
// of its own in serve(), while a test looks on through the locked operation list and the atomic
// connection count. A pipe ties the threads together: waits for input or for time also poll its
// read end. Closing the write end in the destructor therefore wakes them, so that they can be
// joined.
constexpr const char* PRINTER_NAME = "Misbehaving";
constexpr int JOB_ID = 7;
// The pause follows each byte, so an answer of 200 bytes takes about 200 seconds.
constexpr int TRICKLE_MS = 1000;

// IPP's binary form: a tag, the name's length and name, the value's length and value.
std::string attribute(int tag, const std::string& name, const std::string& value) {
  // Both lengths are two bytes, high byte first: "job-id" with the integer 7 becomes 21, 00 06,
  // the name, 00 04, 00 00 00 07 (hex).
  std::string a;
  a += static_cast<char>(tag);
  a += static_cast<char>(name.size() >> 8);
  a += static_cast<char>(name.size() & 0xFF);
  a += name;
  a += static_cast<char>(value.size() >> 8);
  a += static_cast<char>(value.size() & 0xFF);
  a += value;
  return a;
}

std::string integer(int value) {
  std::string v;
  for (int shift = 24; shift >= 0; shift -= 8) v += static_cast<char>((value >> shift) & 0xFF);
  return v;
}

// The IPP answer: version 2.0, the status, the request's number, the operation group with
// an optional status-message, and the printer's or the job's attributes.
std::string ippAnswer(int status, uint32_t requestId, int operation, const std::string& message) {
  std::string b;
  b += '\x02';
  // Added as a single character, since a string literal holding only a zero byte would append
  // nothing.
  b += '\x00';
  b += static_cast<char>(status >> 8);
  b += static_cast<char>(status & 0xFF);
  b += integer(static_cast<int>(requestId));
  b += '\x01';
  b += attribute(0x47, "attributes-charset", "utf-8");
  b += attribute(0x48, "attributes-natural-language", "en");
  if (!message.empty()) b += attribute(0x41, "status-message", message);
  // IPP's error statuses start at 0x0400, so a refusal ends after the operation group, without job
  // or printer attributes.
  if (status < 0x0400) {
    if (operation == IPP_CREATE_JOB || operation == IPP_SEND_DOCUMENT) {
      b += '\x02';
      b += attribute(0x21, "job-id", integer(JOB_ID));
      b += attribute(0x45, "job-uri", "ipp://localhost/jobs/7");
      b += attribute(0x23, "job-state", integer(3));
    } else if (operation != IPP_CANCEL_JOB) {
      // Whatever else was asked gets the printer's description; Cancel-Job gets a bare success.
      b += '\x04';
      b += attribute(0x42, "printer-name", PRINTER_NAME);
      b += attribute(0x45, "printer-uri-supported", "ipp://localhost/printers/Misbehaving");
      b += attribute(0x23, "printer-state", integer(3));
      b += attribute(0x23, "printer-type", integer(0));
      b += attribute(0x22, "printer-is-accepting-jobs", std::string(1, '\x01'));
    }
  }
  b += '\x03';
  return b;
}

// The claimed length is separate from the body so that LYING_LENGTH can promise more than it
// sends.
std::string httpAnswer(const std::string& body, size_t claimedLength) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
         std::to_string(claimedLength) + "\r\n\r\n" + body;
}

// The header's value (lower-cased name), or empty.
std::string header(const std::string& head, const std::string& name) {
  // The search runs on a lower-cased copy and the value is cut from the original, which keeps its
  // case; lowering byte by byte leaves the offsets equal.
  std::string lower = head;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The line break before and the colon after make only a whole header name match, so head must
  // begin with a line break for its first line to be found.
  const size_t at = lower.find("\r\n" + name + ":");
  if (at == std::string::npos) return "";
  const size_t start = head.find_first_not_of(' ', at + name.size() + 3);
  const size_t end = head.find("\r\n", start);
  return head.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

// Every early return leaves listening_ false, which makes socket() empty.
FakePrintServer::FakePrintServer(PrintServerBehaviour behaviour, std::string reason,
                                 int answerDelayMs)
    : behaviour_(behaviour), reason_(std::move(reason)), answerDelayMs_(answerDelayMs) {
  if (dir_.path().empty()) return;
  path_ = dir_.file("print.sock");
  int stop[2];
  if (pipe(stop) != 0) return;
  stopRead_ = stop[0];
  stopWrite_ = stop[1];
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path_.c_str());
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 8) != 0)
    return;
  listening_ = true;
  // The thread starts last because it uses the listener and the pipe. The socket is already
  // listening by then, so a client may connect as soon as the constructor returns.
  acceptor_ = std::thread([this] { acceptLoop(); });
}

FakePrintServer::~FakePrintServer() {
  if (stopWrite_ >= 0) close(stopWrite_);  // every wait of the server ends
  // The acceptor is joined first because it alone adds to connections_; after that the list can be
  // walked without the lock. The descriptors the threads poll are closed only once all have ended.
  if (acceptor_.joinable()) acceptor_.join();
  for (std::thread& t : connections_) t.join();
  if (listener_ >= 0) close(listener_);
  if (stopRead_ >= 0) close(stopRead_);
}

std::vector<int> FakePrintServer::operations() const {
  // Gives a copy, so that the caller can walk it while connection threads append.
  std::lock_guard<std::mutex> lock(mutex_);
  return operations_;
}

bool FakePrintServer::waitForOperation(int operation, int milliseconds) const {
  // The list is looked at before the time, so an operation that came earlier counts even with a
  // time-out of 0.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    for (int op : operations())
      if (op == operation) return true;
    if (std::chrono::steady_clock::now() > end || !pause(20)) return false;
  }
}

bool FakePrintServer::waitForConnection(int milliseconds) const {
  // Counts connections since the start, so one that has already closed still satisfies the wait.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (connectionCount_.load() == 0)
    if (std::chrono::steady_clock::now() > end || !pause(20)) return false;
  return true;
}

bool FakePrintServer::pause(int milliseconds) const {
  pollfd stop{stopRead_, POLLIN, 0};
  // Only a full time-out gives 0; the pipe's hangup gives 1 and an interrupted poll -1, and both
  // end the caller's wait.
  return poll(&stop, 1, milliseconds) == 0;
}

void FakePrintServer::acceptLoop() {
  for (;;) {
    pollfd fds[2] = {{listener_, POLLIN, 0}, {stopRead_, POLLIN, 0}};
    // POLLHUP is reported without being asked for, so any event on the pipe means stop.
    if (poll(fds, 2, -1) < 0 || fds[1].revents != 0) return;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    ++connectionCount_;
    std::lock_guard<std::mutex> lock(mutex_);
    // The connection is closed as soon as serve() returns, so a plain return there is how a
    // behaviour hangs up.
    connections_.emplace_back([this, connection] {
      serve(connection);
      close(connection);
    });
  }
}

bool FakePrintServer::send(int connection, const std::string& bytes, bool trickle) const {
  // MSG_NOSIGNAL turns a client that has hung up into a failed send; SIGPIPE would otherwise end
  // the test process.
  if (!trickle) return ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                       static_cast<ssize_t>(bytes.size());
  for (char byte : bytes)
    if (::send(connection, &byte, 1, MSG_NOSIGNAL) != 1 || !pause(TRICKLE_MS)) return false;
  return true;
}

void FakePrintServer::serve(int connection) {
  // Holds what was received but not yet used. It outlives each request, so body bytes that arrive
  // with the head, or the start of the next request, are kept.
  std::string buffer;
  // Reads more of the request; false at its end or when the server stops.
  auto more = [&] {
    pollfd fds[2] = {{connection, POLLIN, 0}, {stopRead_, POLLIN, 0}};
    if (poll(fds, 2, -1) <= 0 || fds[1].revents != 0) return false;
    char chunk[65536];
    const ssize_t n = recv(connection, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
    return true;
  };
  // Reads and forgets whatever comes, until the client or the server gives up.
  auto neverAnswer = [&] {
    while (more()) buffer.clear();
  };
  const bool trickle = behaviour_ == PrintServerBehaviour::TRICKLE;
  for (;;) {
    size_t end;
    while ((end = buffer.find("\r\n\r\n")) == std::string::npos)
      if (!more()) return;
    // The line break in front lets header() find the first line too, and end + 2 keeps the one
    // that closes the last header.
    const std::string head = "\r\n" + buffer.substr(0, end + 2);
    buffer.erase(0, end + 4);
    // Reading goes on so that the client can finish writing and is left waiting for an answer on
    // an open connection.
    if (behaviour_ == PrintServerBehaviour::SILENT) return neverAnswer();
    // A client that sends Expect may hold its body back until the 100 comes, so this must go out
    // before the body is read.
    if (!header(head, "expect").empty()) {
      if (behaviour_ == PrintServerBehaviour::HOLD_CONTINUE) {
        send(connection, "HTTP/1.1 100 Continue\r\n\r\n", false);
        return neverAnswer();
      }
      if (!send(connection, "HTTP/1.1 100 Continue\r\n\r\n", trickle)) return;
    }
    // The body: a known length, or chunks up to the empty one.
    std::string body;
    const std::string length = header(head, "content-length");
    if (!length.empty()) {
      const size_t n = std::stoul(length);
      while (buffer.size() < n)
        if (!more()) return;
      body = buffer.substr(0, n);
      buffer.erase(0, n);
    } else {
      for (;;) {
        size_t line;
        while ((line = buffer.find("\r\n")) == std::string::npos)
          if (!more()) return;
        // The size is hexadecimal: "1a" is 26 bytes, so with line at 2 the whole chunk takes 2 + 2
        // + 26 + 2 = 32 bytes, both line breaks included.
        const size_t size = std::stoul(buffer.substr(0, line), nullptr, 16);
        while (buffer.size() < line + 2 + size + 2)
          if (!more()) return;
        body += buffer.substr(line + 2, size);
        buffer.erase(0, line + 2 + size + 2);
        if (size == 0) break;
      }
    }
    // An IPP request begins with two bytes of version, two of operation and four of request
    // number; anything shorter closes the connection.
    if (body.size() < 8) return;
    // The casts keep bytes above 0x7F from being sign-extended into the higher bits.
    const int operation = static_cast<uint8_t>(body[2]) << 8 | static_cast<uint8_t>(body[3]);
    uint32_t requestId = 0;
    for (int i = 4; i < 8; ++i) requestId = requestId << 8 | static_cast<uint8_t>(body[i]);
    {
      // Recorded before any delay or answer, so waitForOperation() can return while the client is
      // still waiting.
      std::lock_guard<std::mutex> lock(mutex_);
      operations_.push_back(operation);
    }
    // The document has been read in full and recorded by now; only its answer is withheld.
    if (behaviour_ == PrintServerBehaviour::STALL_DOCUMENT && operation == IPP_SEND_DOCUMENT)
      return neverAnswer();
    if (answerDelayMs_ > 0 && !pause(answerDelayMs_)) return;
    switch (behaviour_) {
      case PrintServerBehaviour::GARBAGE:
        // The length is given because the bytes contain a zero, where a plain C string would end.
        send(connection, std::string("\x16\x03\x01\x00\xa5 not a print server \xff\xfe\r\n\r\n", 31),
             false);
        return;
      case PrintServerBehaviour::LYING_LENGTH: {
        const std::string answer = ippAnswer(0, requestId, operation, "");
        send(connection, httpAnswer(answer.substr(0, answer.size() / 2), 100000), false);
        return;
      }
      case PrintServerBehaviour::UNAUTHORIZED:
        if (!send(connection,
                  "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"CUPS\"\r\n"
                  "Content-Length: 0\r\n\r\n",
                  false))
          return;
        // The connection stays open for the client to try again, and each further request gets the
        // same 401.
        continue;
      default: break;
    }
    // Requests other than Create-Job still succeed, so the client gets as far as the job before it
    // meets the refusal.
    const bool refuse =
        behaviour_ == PrintServerBehaviour::REFUSE_JOB && operation == IPP_CREATE_JOB;
    const std::string answer = ippAnswer(refuse ? 0x0404 : 0, requestId, operation,
                                         refuse ? reason_ : "");
    if (!send(connection, httpAnswer(answer, answer.size()), trickle)) return;
  }
}

}  // namespace harness
