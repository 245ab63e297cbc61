// Test of fishin-almanac's bash completion: the options its --help lists, and file names
// after --chart.
#include <gtest/gtest.h>

#include <string>

#include "harness/temp_dir.h"
#include "harness/tmux_session.h"

namespace {

using harness::shellQuote;

// What the completion offers for the words typed so far, the last one being completed,
// one a line, run by bash in folder.
std::string offered(const std::string& folder, const std::string& words) {
  const std::string script =
      "source " + shellQuote(std::string(FISHIN_SOURCE_DIR) + "/packaging/fishin-almanac.bash-completion") +
      " && COMP_WORDS=(" + shellQuote(harness::binaryPath("fishin-almanac")) + " " + words +
      ") && COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) && _fishin_almanac && "
      "printf '%s\\n' \"${COMPREPLY[@]}\" | LC_ALL=C sort";
  return harness::runCommand("cd " + shellQuote(folder) + " && bash -c " + shellQuote(script));
}

TEST(BashCompletion, OffersTheOptionsOfHelpAndFileNamesAfterChart) {
  harness::TempDir folder("fishin_completion");
  harness::writeFile(folder.file("may15.png"), "");
  harness::writeFile(folder.file("notes.txt"), "");
  const struct {
    const char* words;
    const char* offered;
  } cases[] = {
      {"--c", "--chart\n--curve\n"},
      {"--ye", "--year\n"},
      {"--hours --v", "--version\n"},
      {"--chart m", "may15.png\n"},
      {"--chart ''", "may15.png\nnotes.txt\n"},
      {"--year 19", "\n"},  // a year is typed, not offered
  };
  for (const auto& c : cases) EXPECT_EQ(offered(folder.path(), c.words), c.offered) << c.words;
}

}  // namespace
