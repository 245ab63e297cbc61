// Tests of the CUPS exchange against print servers that misbehave: each ends within its deadline, with an honest outcome.
#include "platform/cups/cups_exchange.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>

#include "harness/fake_print_server.h"
#include "harness/scoped_variable.h"
#include "harness/temp_dir.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/termination.h"

namespace {

using harness::FakePrintServer;
using harness::PrintServerBehaviour;
using harness::ScopedVariable;
using pc::PrintJobResult;
using Clock = std::chrono::steady_clock;

// A short deadline, so that the servers that never finish cost little.
constexpr int DEADLINE_MS = 1500;

long long msSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

struct ServerCase {
  const char* name;
  PrintServerBehaviour behaviour;
  PrintJobResult result;
  const char* text;
};

void PrintTo(const ServerCase& c, std::ostream* out) { *out << c.name; }

class CupsExchange : public ::testing::TestWithParam<ServerCase> {
 protected:
  // Every test starts with the program's own deadline and leaves it so.
  CupsExchange() { cups::setExchangeDeadline(0); }
  ~CupsExchange() override { cups::setExchangeDeadline(0); }

  harness::TempDir home_{"cups_exchange_home"};
  // Only the destinations of the test's server count, not one in the user's lpoptions.
  ScopedVariable homeVariable_{"HOME", home_.path().c_str()};
};

pc::PrintJobOutcome send() { return cups::sendThroughCups("\x89PNG picture", "image/png", "Chart"); }

TEST_P(CupsExchange, EachServerGetsAnHonestOutcomeWithinTheDeadline) {
  const ServerCase& c = GetParam();
  FakePrintServer server(c.behaviour, "Printer \"Misbehaving\" is out of \x1b[31mink");
  ASSERT_FALSE(server.socket().empty());
  const ScopedVariable socket("CUPS_SERVER", server.socket().c_str());
  cups::setExchangeDeadline(DEADLINE_MS);
  const Clock::time_point start = Clock::now();
  const pc::PrintJobOutcome outcome = send();
  EXPECT_LT(msSince(start), DEADLINE_MS + 1000);
  EXPECT_EQ(static_cast<int>(outcome.result), static_cast<int>(c.result));
  EXPECT_EQ(outcome.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, CupsExchange,
    ::testing::Values(
        ServerCase{"Good", PrintServerBehaviour::GOOD, PrintJobResult::SENT, "Misbehaving"},
        ServerCase{"Trickle", PrintServerBehaviour::TRICKLE, PrintJobResult::NO_ANSWER, ""},
        ServerCase{"Silent", PrintServerBehaviour::SILENT, PrintJobResult::NO_ANSWER, ""},
        ServerCase{"HoldContinue", PrintServerBehaviour::HOLD_CONTINUE, PrintJobResult::NO_ANSWER, ""},
        ServerCase{"Garbage", PrintServerBehaviour::GARBAGE, PrintJobResult::NOT_UNDERSTOOD, ""},
        ServerCase{"LyingLength", PrintServerBehaviour::LYING_LENGTH, PrintJobResult::NOT_UNDERSTOOD, ""},
        ServerCase{"Unauthorized", PrintServerBehaviour::UNAUTHORIZED, PrintJobResult::NOT_UNDERSTOOD, ""},
        // The reason as the server gave it, its control character replaced.
        ServerCase{"Refusal", PrintServerBehaviour::REFUSE_JOB, PrintJobResult::REFUSED,
                   "Printer \"Misbehaving\" is out of ?[31mink"},
        ServerCase{"StallAfterTheJobIsCreated", PrintServerBehaviour::STALL_DOCUMENT,
                   PrintJobResult::NO_ANSWER, ""}),
    [](const ::testing::TestParamInfo<ServerCase>& info) { return std::string(info.param.name); });

TEST_F(CupsExchange, WithoutAServerNoPrinterIsSetUp) {
  const ScopedVariable socket("CUPS_SERVER", home_.file("nobody-listens.sock").c_str());
  EXPECT_EQ(static_cast<int>(send().result), static_cast<int>(PrintJobResult::NO_DESTINATION));
}

// The job a server took and then stopped answering for is cancelled where it was made.
TEST_F(CupsExchange, AJobLeftHalfWayIsCancelledOnTheServer) {
  FakePrintServer server(PrintServerBehaviour::STALL_DOCUMENT);
  const ScopedVariable socket("CUPS_SERVER", server.socket().c_str());
  cups::setExchangeDeadline(DEADLINE_MS);
  EXPECT_EQ(static_cast<int>(send().result), static_cast<int>(PrintJobResult::NO_ANSWER));
  EXPECT_TRUE(server.waitForOperation(harness::IPP_CANCEL_JOB, 2000));
}

struct Interruption {};
void interrupt() { throw Interruption{}; }

// Ctrl-C (a break) and a termination request are taken while the server holds the job:
// the break hook and the termination handler run within a few pump intervals of the
// request, the job is cancelled all the same.
TEST_F(CupsExchange, ABreakOrATerminationRequestEndsTheWaitAtOnce) {
  for (const bool termination : {false, true}) {
    SCOPED_TRACE(termination ? "termination" : "break");
    FakePrintServer server(PrintServerBehaviour::STALL_DOCUMENT);
    const ScopedVariable socket("CUPS_SERVER", server.socket().c_str());
    if (termination) {
      pc::setTerminationHandler(interrupt);
    } else {
      pc::setBreakHandler(interrupt);
    }
    Clock::time_point requested;
    std::thread user([&] {
      ASSERT_TRUE(server.waitForOperation(harness::IPP_SEND_DOCUMENT, 5000));
      requested = Clock::now();
      if (termination) {
        pc::requestTermination();
      } else {
        pc::requestBreak();
      }
    });
    EXPECT_THROW(send(), Interruption);
    const Clock::time_point left = Clock::now();
    user.join();
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(left - requested).count(), 1000);
    EXPECT_TRUE(server.waitForOperation(harness::IPP_CANCEL_JOB, 2000));
    pc::resetTermination();
    pc::clearBreakHandler();
  }
}

}  // namespace
