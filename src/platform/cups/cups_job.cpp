// A CUPS job with libcups: the connection, the destination, Create-Job and Send-Document, each answer judged.
#include "platform/cups/cups_job.h"

#include <cups/cups.h>
#include <signal.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "platform/pc/cp437.h"

namespace cups {
namespace {

using pc::PrintJobOutcome;
using pc::PrintJobResult;

// How often libcups, waiting for the server, asks whether to go on.
constexpr double WAIT_CHECK_S = 0.25;
// How long making the connection may take; the exchange's deadline stops it sooner.
constexpr int CONNECT_WAIT_MS = 30000;

volatile sig_atomic_t stopRequested = 0;
// libcups's own flag for a connection being made: non-zero gives up.
int connectCancelled = 0;
std::atomic<int> exchangeSocket{-1};
static_assert(std::atomic<int>::is_always_lock_free);

int keepWaiting(http_t*, void*) { return stopRequested ? 0 : 1; }
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

PrintJobOutcome outcome(PrintJobResult result, const std::string& text = "") {
  return PrintJobOutcome{result, pc::utf8ToCp437(text)};
}

// An exchange that ended without an answer that could be read: the connection was shut
// at the deadline, or the server sent what is not HTTP and IPP, or the wrong length, or
// asked for a password.
PrintJobOutcome failedExchange() {
  return outcome(stopRequested ? PrintJobResult::NO_ANSWER : PrintJobResult::NOT_UNDERSTOOD);
}

// The answer to a request that got one: the server's own reason when it refused.
bool refused(ipp_t* response, PrintJobOutcome& result) {
  if (ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE) return false;
  result = outcome(PrintJobResult::REFUSED, cupsLastErrorString());
  return true;
}

// The destination the user named in the environment, read as libcups reads it: LPDEST,
// else PRINTER unless it is "lp". nullptr when none.
const char* namedDestination() {
  const char* name = std::getenv("LPDEST");
  if (name == nullptr) {
    name = std::getenv("PRINTER");
    if (name != nullptr && std::strcmp(name, "lp") == 0) name = nullptr;
  }
  return name != nullptr && name[0] != '\0' ? name : nullptr;
}

http_t* connect(int timeoutMs) {
  cupsSetPasswordCB2(noPassword, nullptr);
  cupsSetServer(nullptr);  // the server as CUPS_SERVER or client.conf names it now
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              timeoutMs, &connectCancelled);
  if (http == nullptr) return nullptr;
  exchangeSocket.store(httpGetFd(http));
  if (stopRequested) stopCupsExchange();  // stopped while connecting
  httpSetTimeout(http, WAIT_CHECK_S, keepWaiting, nullptr);
  return http;
}

void disconnect(http_t* http) {
  exchangeSocket.store(-1);
  httpClose(http);
}

// Create-Job for the destination with its options: the job's number, or 0 with the result.
int createJob(http_t* http, const cups_dest_t& dest, const char* title, PrintJobOutcome& result) {
  char uri[1024];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", dest.name);
  ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title);
  cupsEncodeOptions2(request, dest.num_options, dest.options, IPP_TAG_OPERATION);
  cupsEncodeOptions2(request, dest.num_options, dest.options, IPP_TAG_JOB);
  const std::string resource = std::string("/printers/") + dest.name;
  ipp_t* response = cupsDoRequest(http, request, resource.c_str());
  int job = 0;
  if (response == nullptr) {
    result = failedExchange();
  } else if (!refused(response, result)) {
    job = ippGetInteger(ippFindAttribute(response, "job-id", IPP_TAG_INTEGER), 0);
    if (job <= 0) {
      job = 0;
      result = outcome(PrintJobResult::NOT_UNDERSTOOD);
    }
  }
  ippDelete(response);
  return job;
}

// Send-Document with the whole document as the job's last: true when the server took it.
bool sendDocument(http_t* http, const cups_dest_t& dest, int job, const std::string& document,
                  const char* format, const char* title, PrintJobOutcome& result) {
  if (cupsStartDocument(http, dest.name, job, title, format, 1) != HTTP_STATUS_CONTINUE ||
      cupsWriteRequestData(http, document.data(), document.size()) != HTTP_STATUS_CONTINUE) {
    result = failedExchange();
    return false;
  }
  const std::string resource = std::string("/printers/") + dest.name;
  ipp_t* response = cupsGetResponse(http, resource.c_str());
  const bool taken = response != nullptr && !refused(response, result);
  if (response == nullptr) result = failedExchange();
  ippDelete(response);
  return taken;
}

// Whether the server answers at all: libcups's search for the destination takes any
// failure for "no default destination", so the server is first asked for its default
// directly, and only an answer that reads as one goes on.
bool serverAnswers(http_t* http, PrintJobOutcome& result) {
  ipp_t* response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
  if (response == nullptr) result = failedExchange();
  ippDelete(response);
  return response != nullptr;
}

// The destination; nullptr with the result when there is none to send to.
cups_dest_t* findDestination(http_t* http, PrintJobOutcome& result) {
  if (!serverAnswers(http, result)) return nullptr;
  const char* named = namedDestination();
  cups_dest_t* dest = cupsGetNamedDest(http, named, nullptr);
  if (dest != nullptr) return dest;
  if (stopRequested) {
    result = outcome(PrintJobResult::NO_ANSWER);
  } else if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
    result = named != nullptr ? outcome(PrintJobResult::NO_SUCH_PRINTER, named) : PrintJobOutcome{};
  } else if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
    result = PrintJobOutcome{};  // an answer, but no default destination in it
  } else {
    result = failedExchange();
  }
  return nullptr;
}

}  // namespace

CupsJobRun runCupsJob(const std::string& document, const char* format, const char* title) {
  CupsJobRun run;
  http_t* http = connect(CONNECT_WAIT_MS);
  if (http == nullptr) {
    run.outcome = stopRequested ? outcome(PrintJobResult::NO_ANSWER) : PrintJobOutcome{};
    return run;
  }
  if (cups_dest_t* dest = findDestination(http, run.outcome)) {
    run.destination = dest->name;
    const int job = createJob(http, *dest, title, run.outcome);
    if (job != 0) {
      if (sendDocument(http, *dest, job, document, format, title, run.outcome))
        run.outcome = outcome(PrintJobResult::SENT, dest->name);
      else
        run.unfinishedJob = job;
    }
    cupsFreeDests(1, dest);
  }
  disconnect(http);
  return run;
}

void cancelCupsJob(const CupsJobRun& run, int timeoutMs) {
  if (run.unfinishedJob == 0) return;
  stopRequested = 0;
  connectCancelled = 0;
  if (http_t* http = connect(timeoutMs)) {
    cupsCancelJob2(http, run.destination.c_str(), run.unfinishedJob, 0);
    disconnect(http);
  }
}

void stopCupsExchange() {
  stopRequested = 1;
  connectCancelled = 1;
  const int fd = exchangeSocket.load();
  if (fd >= 0) shutdown(fd, SHUT_RDWR);
}

bool cupsExchangeStopped() { return stopRequested != 0; }

}  // namespace cups
