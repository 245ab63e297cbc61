// Test harness: a filesystem that stops answering writes, as a network filesystem whose server went away does.
#pragma once
#include <sys/stat.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "harness/temp_dir.h"

struct fuse;

namespace harness {

// A FUSE filesystem mounted on a directory of its own (needs root, /dev/fuse and libfuse3
// at build time): files are created, and then every write waits until the filesystem is
// taken away on destruction (or half a minute has passed), when the waiting calls fail.
// With stallCreating the making of a file waits already.
class StalledFilesystem {
 public:
  explicit StalledFilesystem(bool stallCreating = false);
  ~StalledFilesystem();
  StalledFilesystem(const StalledFilesystem&) = delete;
  StalledFilesystem& operator=(const StalledFilesystem&) = delete;

  // Empty when the filesystem is mounted; otherwise why not (for GTEST_SKIP).
  const std::string& unavailable() const { return unavailable_; }
  const std::string& path() const { return mountPoint_; }

  // The filesystem's operations, called by libfuse.
  int attributes(const char* path, struct stat* st);
  int create(const char* path);
  int write();
  // Waits until the filesystem is taken away, then fails.
  int stall();

 private:
  TempDir dir_{"stalled_fs"};
  std::string mountPoint_;
  std::string unavailable_;
  struct fuse* fuse_ = nullptr;
  std::thread loop_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  bool stallCreating_ = false;
  std::set<std::string> files_;
};

}  // namespace harness
