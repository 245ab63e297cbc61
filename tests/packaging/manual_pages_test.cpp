// Tests of the manual pages: they render without a warning, and the options they describe
// are those that --help lists, as are the options the README and the READ.ME name.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "harness/temp_dir.h"
#include "harness/tmux_session.h"
#include "packaging/installed_files.h"

namespace {

using harness::runCommand;
using harness::shellQuote;

using OptionSet = std::set<std::string>;

std::string sourceFile(const std::string& name) {
  return harness::readFile(std::string(FISHIN_SOURCE_DIR) + "/" + name);
}

// The options ("--name") written in a text; a roff "\-" counts as a "-".
OptionSet optionsIn(const std::string& roff) {
  std::string text;
  for (size_t i = 0; i < roff.size(); ++i) {
    if (roff[i] == '\\' && i + 1 < roff.size() && roff[i + 1] == '-') ++i;
    text += roff[i];
  }
  const auto nameChar = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
  OptionSet options;
  for (size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
    const bool starts = at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) ||
                                     text[at - 1] == '-' || text[at - 1] == '_');
    if (!starts || at + 2 >= text.size() || text[at + 2] < 'a' || text[at + 2] > 'z') continue;
    size_t end = at + 2;
    while (end < text.size() && nameChar(text[end])) ++end;
    options.insert(text.substr(at, end - at));
  }
  return options;
}

// The roff form of an option: "\-\-name".
std::string roffOption(const std::string& option) {
  std::string out;
  for (char c : option) out += c == '-' ? std::string("\\-") : std::string(1, c);
  return out;
}

// The lines of text from the line that begins with heading up to the next heading of the
// same kind: a line that begins with next, or with a digit when next is empty (READ.ME's
// numbered sections).
std::string section(const std::string& text, const std::string& heading, const std::string& next) {
  std::string out;
  bool inside = false;
  for (const std::string& line : harness::screenLines(text)) {
    const bool isHeading = next.empty() ? !line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))
                                        : line.rfind(next, 0) == 0;
    if (inside && isHeading) break;
    if (line.rfind(heading, 0) == 0) inside = true;
    if (inside) out += line + "\n";
  }
  return out;
}

// The tags of the entries (the line after each .TP) of a manual page's OPTIONS section.
std::string optionTags(const std::string& page) {
  std::string tags;
  bool tag = false;
  for (const std::string& line : harness::screenLines(section(page, ".SH OPTIONS", ".SH "))) {
    if (tag) tags += line + "\n";
    tag = line.rfind(".TP", 0) == 0;
  }
  return tags;
}

// The lines of text that begin with prefix.
std::string linesBeginning(const std::string& text, const std::string& prefix) {
  std::string out;
  for (const std::string& line : harness::screenLines(text))
    if (line.rfind(prefix, 0) == 0) out += line + "\n";
  return out;
}

OptionSet helpOptions(const std::string& program) {
  int status = -1;
  const std::string help = runCommand(shellQuote(harness::binaryPath(program)) + " --help", &status);
  EXPECT_EQ(status, 0) << program;
  return optionsIn(help);
}

std::string joined(const OptionSet& options) {
  std::string out;
  for (const std::string& o : options) out += (out.empty() ? "" : " ") + o;
  return out;
}

OptionSet minus(const OptionSet& a, const OptionSet& b) {
  OptionSet out;
  for (const std::string& o : a)
    if (!b.count(o)) out.insert(o);
  return out;
}

// Each program's documents that name its options.
struct Documents {
  const char* program;
  const char* page;            // its manual page under docs/man
  const char* readmeSection;   // README.md's section that names all its options
  const char* usagePrefix;     // README.md's usage lines in that section
  const char* readMeSection;   // READ.ME's list of options, or nullptr
};

const Documents DOCUMENTS[] = {
    {"fishin", "docs/man/fishin.1", "## Installing", "    fishin ", "13. OPTIONS"},
    {"fishin-almanac", "docs/man/fishin-almanac.1", "## fishin-almanac", "    fishin-almanac ",
     nullptr},
};

TEST(ManualPages, RenderWithoutAWarning) {
  if (!packaging_test::commandExists("man")) GTEST_SKIP() << "man is not installed";
  for (const Documents& d : DOCUMENTS) {
    SCOPED_TRACE(d.page);
    harness::TempDir scratch("fishin_man");
    const std::string page = shellQuote(std::string(FISHIN_SOURCE_DIR) + "/" + d.page);
    // As lintian checks a page: every groff warning on, at 80 columns. man's sandbox
    // would refuse libfaketime's semaphore when the tests run under a faked clock.
    int status = -1;
    const std::string warnings = runCommand(
        "MAN_DISABLE_SECCOMP=1 LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "
        "-Tutf8 -Z " + page +
            " 2>&1 > " + shellQuote(scratch.file("page")),
        &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(warnings, "");
    const std::string shown =
        runCommand("MAN_DISABLE_SECCOMP=1 MANWIDTH=80 man -l " + page + " 2>/dev/null | col -b");
    for (const char* heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT",
                                "EXIT STATUS", "EXAMPLES", "SEE ALSO"})
      EXPECT_NE(shown.find(std::string("\n") + heading + "\n"), std::string::npos) << heading;
  }
}

TEST(ManualPages, DescribeTheOptionsThatHelpLists) {
  for (const Documents& d : DOCUMENTS) {
    const OptionSet help = helpOptions(d.program);
    ASSERT_FALSE(help.empty()) << d.program;
    const OptionSet page = optionsIn(optionTags(sourceFile(d.page)));
    for (const std::string& o : minus(help, page))
      ADD_FAILURE() << d.page << " has no entry for " << o << ", which `" << d.program
                    << " --help` lists: add one under .SH OPTIONS, such as\n.TP\n.B "
                    << roffOption(o) << "\nWhat it does.";
    for (const std::string& o : minus(page, help))
      ADD_FAILURE() << d.page << " describes " << o << ", which `" << d.program
                    << " --help` does not list: add it to the help text or remove the entry.";
  }
}

TEST(ManualPages, TheReadmeAndTheReadMeNameTheSameOptions) {
  const std::string readme = sourceFile("README.md");
  for (const Documents& d : DOCUMENTS) {
    const OptionSet help = helpOptions(d.program);
    const std::string part = section(readme, d.readmeSection, "## ");
    ASSERT_NE(part, "") << "README.md has no section \"" << d.readmeSection << "\"";
    const OptionSet missing = minus(help, optionsIn(part));
    EXPECT_TRUE(missing.empty()) << "README.md's section \"" << d.readmeSection
                                 << "\" does not mention " << joined(missing) << ", which `"
                                 << d.program << " --help` lists: describe them there.";
    const OptionSet stale = minus(optionsIn(linesBeginning(part, d.usagePrefix)), help);
    EXPECT_TRUE(stale.empty()) << "README.md's usage lines of " << d.program << " name "
                               << joined(stale) << ", which `" << d.program
                               << " --help` does not list.";
    if (!d.readMeSection) continue;
    const std::string list =
        linesBeginning(section(sourceFile("READ.ME"), d.readMeSection, ""), "  --");
    EXPECT_EQ(joined(optionsIn(list)), joined(help))
        << "READ.ME's section \"" << d.readMeSection << "\" lists, one a line, the options of `"
        << d.program << " --help`";
  }
}

}  // namespace
