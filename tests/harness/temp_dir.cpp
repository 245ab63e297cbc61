// Test helper: temporary directories and whole-file reads and writes.
#include "harness/temp_dir.h"

#include <dirent.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace harness {

// Gives a test a directory of its own and reads, writes and lists files in one call each. The path
// is kept only when mkdtemp succeeds, and the destructor relies on that: an empty path means there
// is nothing to remove. mkdtemp writes the final name over the X's, hence the writable,
// zero-terminated copy of the pattern.
TempDir::TempDir(const char* prefix) {
  std::string pattern = std::string("/tmp/") + prefix + "_XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  // With an error code remove_all reports a failed removal here instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
  // The stream is a temporary, so the file is closed before the function returns.
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> directoryEntries(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    closedir(d);
  }
  // readdir promises no order; sorting lets a test compare the whole list.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace harness
