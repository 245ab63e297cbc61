// CUPS jobs with libcups: a connection with time-outs, the default destination, one document streamed.
#include "platform/pc/cups_printer.h"

#include <cups/cups.h>
#include <sys/socket.h>

#include "platform/pc/cp437.h"

namespace pc {
namespace {

// How long the connection, and then each wait for the server, may take before the job is
// given up: short enough that the user sees why within a few seconds.
constexpr int CONNECT_TIME_OUT_MS = 3000;
constexpr double REPLY_TIME_OUT_S = 3.0;

int giveUpWaiting(http_t*, void*) { return 0; }
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

CupsJobOutcome refused() {
  CupsJobOutcome outcome;
  outcome.result = CupsJobResult::REFUSED;
  outcome.error = utf8ToCp437(cupsLastErrorString());
  return outcome;
}

// Sends the document as a job of one document; a job created but not completed is
// cancelled, so that it does not stay in the queue.
CupsJobOutcome sendTo(http_t* http, const cups_dest_t& dest, const std::string& document,
                      const char* format, const char* title) {
  const int job = cupsCreateJob(http, dest.name, title, dest.num_options, dest.options);
  if (job == 0) return refused();
  bool sent = cupsStartDocument(http, dest.name, job, title, format, 1) == HTTP_STATUS_CONTINUE;
  sent =
      sent && cupsWriteRequestData(http, document.data(), document.size()) == HTTP_STATUS_CONTINUE;
  sent = cupsFinishDocument(http, dest.name) <= IPP_STATUS_OK_EVENTS_COMPLETE && sent;
  if (sent) return CupsJobOutcome{CupsJobResult::SENT, ""};
  const CupsJobOutcome outcome = refused();
  cupsCancelJob2(http, dest.name, job, 0);
  return outcome;
}

}  // namespace

CupsJobOutcome sendCupsJob(const std::string& document, const char* format, const char* title) {
  cupsSetPasswordCB2(noPassword, nullptr);
  cupsSetServer(nullptr);  // the server as CUPS_SERVER or client.conf names it now
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              CONNECT_TIME_OUT_MS, nullptr);
  if (http == nullptr) return CupsJobOutcome{};
  httpSetTimeout(http, REPLY_TIME_OUT_S, giveUpWaiting, nullptr);
  CupsJobOutcome outcome;
  if (cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr)) {
    outcome = sendTo(http, *dest, document, format, title);
    cupsFreeDests(1, dest);
  }
  httpClose(http);
  return outcome;
}

}  // namespace pc
