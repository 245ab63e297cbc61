// Profile file input and output with POSIX calls: own links followed, bounded reads, write-then-rename saves.
#include "places/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "places/profile_temporary.h"

namespace places {
namespace {

constexpr int MAX_LINKS = 8;
constexpr int OPEN_FLAGS = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The permissions a new file gets from the process's file mode mask.
mode_t newFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Flushes a rename to the disk, so that the new name survives a power failure too.
void syncDirectoryOf(const std::string& path) {
  int fd = open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Whether the file can hold length bytes without asking the disk for more as it is written.
// A file system that cannot reserve space says so, and the write goes ahead as it is.
bool roomFor(int fd, size_t length) {
  if (length == 0 || fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length)) == 0)
    return true;
  return errno == EOPNOTSUPP;
}

// Rewrites the existing regular file target with text: the way to save when no new file
// can be made beside it. The room is reserved first, so a full disk leaves the old text
// whole; a kill in the middle can still leave it part old, part new.
int saveInPlace(const std::string& target, const std::string& text) {
  int fd = open(target.c_str(), O_WRONLY | OPEN_FLAGS);
  if (fd < 0) return -1;
  struct stat info{};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && roomFor(fd, text.size()) &&
            writeAll(fd, text) && fsync(fd) == 0 &&
            ftruncate(fd, static_cast<off_t>(text.size())) == 0 && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  return ok ? 0 : -1;
}

}  // namespace

bool profileTarget(const char* path, std::string& target) {
  target = path;
  for (int depth = 0; depth <= MAX_LINKS; ++depth) {
    struct stat info{};
    // Missing, or not to be looked at: the file is made, or fails to open, right here.
    if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    if (info.st_uid != geteuid()) return false;
    char link[4096];
    ssize_t length = readlink(target.c_str(), link, sizeof link);
    if (length <= 0 || static_cast<size_t>(length) == sizeof link) return false;
    std::string next(link, static_cast<size_t>(length));
    size_t slash = target.rfind('/');
    if (next[0] != '/' && slash != std::string::npos) next = target.substr(0, slash + 1) + next;
    target = next;
  }
  return false;
}

bool readProfileFile(const char* path, std::string& text) {
  std::string target;
  if (!profileTarget(path, target)) return false;
  int fd = open(target.c_str(), O_RDONLY | OPEN_FLAGS);
  if (fd < 0) return false;
  struct stat info{};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return false;
  }
  text.clear();
  char buffer[4096];
  while (text.size() < PROFILE_READ_LIMIT) {
    size_t wanted = std::min(sizeof buffer, PROFILE_READ_LIMIT - text.size());
    ssize_t n = read(fd, buffer, wanted);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return true;
}

bool profileFileCanBeSaved(const char* path) {
  std::string target;
  if (!profileTarget(path, target)) return false;
  struct stat info{};
  bool exists = lstat(target.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) return false;
  std::string scratch;
  int fd = createTemporaryBeside(target, scratch);
  if (fd >= 0) {
    unlink(scratch.c_str());
    close(fd);
    return true;
  }
  return exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

int saveProfileFile(const char* path, const std::string& text) {
  std::string target;
  if (!profileTarget(path, target)) return -1;
  std::string temporary;
  int fd = createTemporaryBeside(target, temporary);
  if (fd < 0) return saveInPlace(target, text);
  // The new file takes the old one's permissions, so a private profile stays private.
  struct stat old{};
  bool replaces = lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  bool ok = fchmod(fd, replaces ? old.st_mode & 07777 : newFileMode()) == 0 && writeAll(fd, text) &&
            fsync(fd) == 0;
  if (ok) ok = rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) unlink(temporary.c_str());
  // Closed only now: the lock on the temporary file keeps other runs from taking it for a leftover.
  close(fd);
  if (!ok) return -1;
  syncDirectoryOf(target);
  return 0;
}

}  // namespace places
