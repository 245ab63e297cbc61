// Tests of the chart's fatal graphics paths: registration, initialisation and font failures.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "chart/chart_screen.h"
#include "chart_fixture.h"
#include "platform/pc/graphics.h"
#include "platform/pc/termination.h"

namespace {

using chart_test::ChartPc;

TEST(ChartGraphicsFailure, RegistrationFailureEndsSilently) {
  for (pc::GraphicsStep step : {pc::GraphicsStep::RegisterDriver, pc::GraphicsStep::RegisterFont}) {
    EXPECT_EXIT(
        {
          ChartPc fixture;
          pc::forceGraphicsFailure(step, pc::grInvalidDriver);
          chart::runChart();
        },
        ::testing::ExitedWithCode(1), "^$");
  }
}

// The message goes to standard output, which the death test does not capture: run the
// failing chart in a child with its output redirected to a pipe.
// The program's normal shutdown, as far as these tests can tell: a mark on the output.
void markShutdown() {
  std::fputs("SHUTDOWN\n", stdout);
  std::fflush(stdout);
  std::exit(0);
}

std::string stdoutOfFailingChart(pc::GraphicsStep step, int code, bool withShutdown, int& status) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    dup2(fds[1], 1);
    ChartPc fixture;
    if (withShutdown) pc::setTerminationHandler(markShutdown);
    pc::forceGraphicsFailure(step, code);
    chart::runChart();
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buffer[256];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  waitpid(child, &status, 0);
  return out;
}

TEST(ChartGraphicsFailure, FatalMessagesOnStandardOutput) {
  struct Case {
    pc::GraphicsStep step;
    int code;
    bool withShutdown;
  } cases[] = {{pc::GraphicsStep::Init, pc::grNotDetected, false},
               {pc::GraphicsStep::SetTextStyle, pc::grFontNotFound, false},
               {pc::GraphicsStep::Init, pc::grNotDetected, true},
               {pc::GraphicsStep::SetTextStyle, pc::grFontNotFound, true},
               {pc::GraphicsStep::RegisterFont, pc::grInvalidFont, true}};
  for (const Case& c : cases) {
    int status = 0;
    std::string out = stdoutOfFailingChart(c.step, c.code, c.withShutdown, status);
    // With a shutdown (the main program's) it runs first, so the profile is saved and the
    // terminal restored before the message; a registration failure has no message.
    std::string message = c.step == pc::GraphicsStep::RegisterFont
                              ? ""
                              : std::string(" Graphics System Error: ") + pc::graphErrorMsg(c.code) + "\n";
    EXPECT_EQ(out, (c.withShutdown ? "SHUTDOWN\n" : "") + message);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
  }
}

}  // namespace
