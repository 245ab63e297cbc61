// Reading a user's file with POSIX calls: links looked at before they are followed, opened without waiting, bounded reads.
#include "platform/pc/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace pc {
namespace {

constexpr int MAX_LINKS = 8;

}  // namespace

bool followOwnLinks(const std::string& path, std::string& target) {
  target = path;
  for (int depth = 0; depth <= MAX_LINKS; ++depth) {
    struct stat info{};
    // Missing, or not to be looked at: the file is made, or fails to open, right here.
    if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    if (info.st_uid != geteuid()) return false;
    char link[4096];
    const ssize_t length = readlink(target.c_str(), link, sizeof link);
    if (length <= 0 || static_cast<size_t>(length) == sizeof link) return false;
    std::string next(link, static_cast<size_t>(length));
    const size_t slash = target.rfind('/');
    if (next[0] != '/' && slash != std::string::npos) next = target.substr(0, slash + 1) + next;
    target = next;
  }
  return false;
}

bool readFileStart(const std::string& path, size_t limit, std::string& text) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info{};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return false;
  }
  text.clear();
  char buffer[4096];
  while (text.size() < limit) {
    const size_t wanted = std::min(sizeof buffer, limit - text.size());
    const ssize_t n = read(fd, buffer, wanted);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return true;
}

}  // namespace pc
