// Profile file input and output with POSIX calls: whole reads and write-then-rename saves.
#include "places/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace places {
namespace {

// A name for a new file beside path that no file has yet; fd receives it opened.
std::string createSibling(const char* path, int& fd) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = std::string(path) + "." + std::to_string(getpid()) + "." +
                       std::to_string(attempt) + ".tmp";
    fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return name;
    if (errno != EEXIST) break;
  }
  fd = -1;
  return {};
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool readProfileFile(const char* path, std::string& text) {
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return false;
  }
  text.clear();
  char buffer[4096];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return true;
}

bool profileFileCanBeSaved(const char* path) {
  struct stat info;
  bool existed = lstat(path, &info) == 0;
  int fd = open(path, O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  close(fd);
  if (!existed) unlink(path);
  if (!regular) return false;
  int siblingFd;
  std::string sibling = createSibling(path, siblingFd);
  if (siblingFd < 0) return false;
  close(siblingFd);
  unlink(sibling.c_str());
  return true;
}

int saveProfileFile(const char* path, const std::string& text) {
  int fd;
  std::string temporary = createSibling(path, fd);
  if (fd < 0) return -1;
  // The new file takes the old one's permissions, so a private profile stays private.
  struct stat old;
  if (stat(path, &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);
  bool ok = writeAll(fd, text) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok) ok = rename(temporary.c_str(), path) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return -1;
  }
  return 0;
}

}  // namespace places
