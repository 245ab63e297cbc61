// Test helper: the files an install puts under its prefix, and the files found under a folder.
#pragma once
#include <string>
#include <vector>

#include "harness/tmux_session.h"

namespace packaging_test {

// Every file an install puts under its prefix, sorted, and nothing else.
inline const std::vector<std::string>& installedFiles() {
  static const std::vector<std::string> files = {
      "bin/fishin",
      "bin/fishin-almanac",
      "share/bash-completion/completions/fishin-almanac",
      "share/doc/fishin/READ.ME",
      "share/doc/fishin/README.md",
      "share/doc/fishin/copyright",
      "share/man/man1/fishin-almanac.1.gz",
      "share/man/man1/fishin.1.gz",
  };
  return files;
}

// The files and links under folder, as paths relative to it, sorted; each with its mode
// ("755 bin/fishin") when withModes is set.
inline std::vector<std::string> filesUnder(const std::string& folder, bool withModes = false) {
  const std::string format = withModes ? "'%m %P\\n'" : "'%P\\n'";
  const std::string listing = harness::runCommand(
      "cd " + harness::shellQuote(folder) + " && find . ! -type d -printf " + format +
      " | LC_ALL=C sort -k" + (withModes ? "2" : "1"));
  return harness::screenLines(listing);
}

// Whether the shell finds a command of that name.
inline bool commandExists(const std::string& name) {
  int status = -1;
  harness::runCommand("command -v " + name + " > /dev/null 2>&1", &status);
  return status == 0;
}

}  // namespace packaging_test
