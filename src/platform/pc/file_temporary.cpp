// Temporary files beside a file being replaced: names with the maker's process id, a lock while in use, removal of the dead's.
#include "platform/pc/file_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace pc {
namespace {

constexpr const char* SUFFIX = ".tmp";
constexpr int SUFFIX_LENGTH = 4;

// The last part of a path.
std::string baseOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process id in an entry named "<base>.<pid>.<letters and digits>.tmp", or 0 when the
// name is not of that form. Older runs named theirs "<base>.<pid>.<n>.tmp", which fits too.
long makerOf(const char* entry, const std::string& base) {
  size_t length = std::strlen(entry);
  if (length <= base.size() + 1 || std::strncmp(entry, base.c_str(), base.size()) != 0 ||
      entry[base.size()] != '.')
    return 0;
  if (length < SUFFIX_LENGTH || std::strcmp(entry + length - SUFFIX_LENGTH, SUFFIX) != 0) return 0;
  const char* p = entry + base.size() + 1;
  const char* end = entry + length - SUFFIX_LENGTH;
  long pid = 0;
  const char* digits = p;
  while (p < end && std::isdigit(static_cast<unsigned char>(*p)) && pid < 100000000) pid = pid * 10 + (*p++ - '0');
  if (p == digits || p >= end || *p != '.' || pid <= 0) return 0;
  const char* token = ++p;
  while (p < end && std::isalnum(static_cast<unsigned char>(*p))) ++p;
  if (p == token || p != end) return 0;
  return pid;
}

bool processGone(long pid) { return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// Removes one entry of the directory when it is a leftover of a run that has ended.
void removeIfLeftover(int directory, const char* entry, long pid) {
  if (pid == getpid() || !processGone(pid)) return;
  struct stat seen{};
  if (fstatat(directory, entry, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) ||
      seen.st_uid != geteuid())
    return;
  int fd = openat(directory, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened{};
  // A run in another process namespace can look gone; its lock still shows it is not.
  if (fstat(fd, &opened) == 0 && opened.st_dev == seen.st_dev && opened.st_ino == seen.st_ino &&
      flock(fd, LOCK_EX | LOCK_NB) == 0)
    unlinkat(directory, entry, 0);
  close(fd);
}

}  // namespace

std::string directoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

int createTemporaryBeside(const std::string& target, std::string& name) {
  std::string pattern = target + "." + std::to_string(getpid()) + ".XXXXXX" + SUFFIX;
  int fd = mkostemps(pattern.data(), SUFFIX_LENGTH, O_CLOEXEC);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX) != 0) {
    const int error = errno;
    close(fd);
    unlink(pattern.c_str());
    errno = error;
    return -1;
  }
  name = pattern;
  return fd;
}

void removeLeftoverTemporaries(const std::string& target) {
  const std::string base = baseOf(target);
  int directory = open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return;
  DIR* listing = fdopendir(directory);
  if (listing == nullptr) {
    close(directory);
    return;
  }
  while (dirent* entry = readdir(listing))
    if (long pid = makerOf(entry->d_name, base)) removeIfLeftover(directory, entry->d_name, pid);
  closedir(listing);
}

}  // namespace pc
