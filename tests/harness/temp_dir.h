// Test helper: a fresh directory under /tmp that goes away with all it holds, and whole-file reads and writes.
#pragma once
#include <string>
#include <vector>

namespace harness {

// Makes /tmp/<prefix>_XXXXXX on construction and removes it, contents and all, on
// destruction. path() is empty when the directory could not be made.
class TempDir {
 public:
  explicit TempDir(const char* prefix = "fishin_test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The path of a name inside the directory.
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The file's bytes as they stand (empty when it cannot be read).
std::string readFile(const std::string& path);
// Replaces the file's contents with the bytes of text.
void writeFile(const std::string& path, const std::string& text);
// The names in a directory, sorted, without those that begin with a dot.
std::vector<std::string> directoryEntries(const std::string& dir);

}  // namespace harness
