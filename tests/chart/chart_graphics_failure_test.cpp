// Tests of the chart's fatal graphics paths: registration, initialisation and font failures.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "chart/chart_screen.h"
#include "chart_fixture.h"
#include "platform/graphics.h"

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
std::string stdoutOfFailingChart(pc::GraphicsStep step, int code, int& status) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    dup2(fds[1], 1);
    ChartPc fixture;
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
  } cases[] = {{pc::GraphicsStep::Init, pc::grNotDetected},
               {pc::GraphicsStep::SetTextStyle, pc::grFontNotFound}};
  for (const Case& c : cases) {
    int status = 0;
    std::string out = stdoutOfFailingChart(c.step, c.code, status);
    EXPECT_EQ(out, std::string(" Graphics System Error: ") + pc::graphErrorMsg(c.code) + "\n");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
  }
}

}  // namespace
