// Test helper: an almanac report run on two temporary files, its status and what it wrote to each.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace almanac_test {

// The bytes written to f from its start; f is closed.
inline std::string contentsOf(std::FILE* f) {
  std::string text;
  std::rewind(f);
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  std::fclose(f);
  return text;
}

struct CapturedRun {
  int status;
  std::string out;
  std::string err;
};

// Runs report with a temporary file as its output and another as its error stream.
inline CapturedRun capture(const std::function<int(std::FILE* out, std::FILE* err)>& report) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  CapturedRun r;
  r.status = report(out, err);
  r.out = contentsOf(out);
  r.err = contentsOf(err);
  return r;
}

// A mode of fishin-almanac run on the arguments after its option.
using AlmanacMode = int (*)(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
inline CapturedRun runMode(AlmanacMode mode, const std::vector<const char*>& args) {
  return capture([&](std::FILE* out, std::FILE* err) {
    return mode(static_cast<int>(args.size()), args.data(), out, err);
  });
}

}  // namespace almanac_test
