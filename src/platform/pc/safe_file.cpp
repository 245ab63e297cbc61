// Replacing files with POSIX calls: the target checked, a locked new file beside it, flushed and renamed; the blank-padded in-place write.
#include "platform/pc/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/pc/file_temporary.h"

namespace pc {
namespace {

// Never through a link, and never waiting: a FIFO or a device under the name must not
// hold the program.
constexpr int OPEN_FLAGS = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The in-place form pads over at most this much of an old file: the readers of such text
// read no further (the profile's reader stops at 64 KB).
constexpr size_t IN_PLACE_PAD_LIMIT = 64 * 1024;

FileWriteOutcome failure(int error) {
  const bool full = error == ENOSPC || error == EDQUOT;
  return {full ? FileWriteResult::DISK_FULL : FileWriteResult::FAILED, error};
}

// Whether what stands at a name may be written over: WRITTEN when it may, else the reason.
FileWriteOutcome judge(const struct stat& info) {
  if (S_ISLNK(info.st_mode)) return {FileWriteResult::LINK};
  if (!S_ISREG(info.st_mode)) return {FileWriteResult::NOT_REGULAR};
  if (info.st_nlink > 1) return {FileWriteResult::LINK};
  if (info.st_uid != geteuid()) return {FileWriteResult::OTHER_OWNER};
  return {};
}

// The permissions a new file gets from the process's file mode mask.
mode_t newFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Writes all of data at offset; false with errno set when the file takes less.
bool writeAllAt(int fd, const char* data, size_t size, off_t offset) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Flushes a rename to the disk, so that the new name survives a power failure too.
void syncDirectoryOf(const std::string& path) {
  const int fd = open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

// The existing file at target takes text in place, in the blank-padded form: the room is
// reserved first, so a full disk leaves the old text whole; the one write of the padded
// text turns the old text into the new, and cutting off the blanks changes nothing a
// reader sees.
FileWriteOutcome writeInPlace(const std::string& target, std::string_view text) {
  const int fd = open(target.c_str(), O_WRONLY | OPEN_FLAGS);
  if (fd < 0) return errno == ELOOP ? FileWriteOutcome{FileWriteResult::LINK} : failure(errno);
  struct stat info{};
  FileWriteOutcome outcome = fstat(fd, &info) == 0 ? judge(info) : failure(errno);
  if (outcome.written()) {
    std::string padded(text);
    const size_t old = std::min(static_cast<size_t>(info.st_size), IN_PLACE_PAD_LIMIT);
    if (padded.size() < old) padded.append(old - padded.size(), ' ');
    const bool ok = roomFor(fd, padded.size()) && writeAllAt(fd, padded.data(), padded.size(), 0) &&
                    fsync(fd) == 0 && ftruncate(fd, static_cast<off_t>(text.size())) == 0 &&
                    fsync(fd) == 0;
    if (!ok) outcome = failure(errno);
  }
  if (close(fd) != 0 && outcome.written()) outcome = failure(errno);
  return outcome;
}

}  // namespace

FileWriteOutcome checkFileTarget(const std::string& target) {
  struct stat info{};
  if (lstat(target.c_str(), &info) != 0) return errno == ENOENT ? FileWriteOutcome{} : failure(errno);
  return judge(info);
}

FileWriteOutcome beginFileReplacement(FileReplacement& file, const std::string& target) {
  file = FileReplacement{};
  struct stat old{};
  const bool replaces = lstat(target.c_str(), &old) == 0;
  const FileWriteOutcome checked = replaces ? judge(old) : checkFileTarget(target);
  if (!checked.written()) return checked;
  removeLeftoverTemporaries(target);
  file.target = target;
  file.replaces = replaces;
  // The new file takes the old one's permissions and group, so a private file stays private.
  file.mode = replaces ? old.st_mode & 07777 : newFileMode();
  file.group = replaces ? static_cast<int>(old.st_gid) : -1;
  file.fd = createTemporaryBeside(target, file.temporary);
  return file.fd >= 0 ? FileWriteOutcome{} : failure(errno);
}

bool writeFileReplacement(FileReplacement& file, const void* bytes, size_t count) {
  if (file.fd < 0 || file.writeError != 0) return false;
  const char* data = static_cast<const char*>(bytes);
  while (count > 0) {
    const ssize_t n = write(file.fd, data, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      file.writeError = n == 0 ? ENOSPC : errno;
      return false;
    }
    data += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

FileWriteOutcome finishFileReplacement(FileReplacement& file, int writeError) {
  if (file.fd < 0) return failure(EBADF);
  FileWriteOutcome outcome;
  if (writeError == 0) writeError = file.writeError;
  if (writeError != 0) outcome = failure(writeError);
  if (outcome.written()) {
    if (file.group >= 0) {
      // A group the user is not in cannot be kept; the new file then has the user's own.
      const int kept = fchown(file.fd, static_cast<uid_t>(-1), static_cast<gid_t>(file.group));
      (void)kept;
    }
    if (fchmod(file.fd, static_cast<mode_t>(file.mode)) != 0 || fsync(file.fd) != 0) outcome = failure(errno);
  }
  // What stands at the target may have changed since it was checked: judged again.
  if (outcome.written()) outcome = checkFileTarget(file.target);
  if (outcome.written() && rename(file.temporary.c_str(), file.target.c_str()) != 0)
    outcome = failure(errno);
  if (!outcome.written()) unlink(file.temporary.c_str());
  // Closed only now: the lock on the new file keeps other runs from taking it for a leftover.
  close(file.fd);
  file.fd = -1;
  if (outcome.written()) syncDirectoryOf(file.target);
  return outcome;
}

FileWriteOutcome replaceFile(const std::string& target, std::string_view bytes, InPlaceForm inPlace) {
  FileReplacement file;
  FileWriteOutcome outcome = beginFileReplacement(file, target);
  const bool begun = outcome.written();
  if (begun) {
    writeFileReplacement(file, bytes.data(), bytes.size());
    outcome = finishFileReplacement(file);
  }
  // The target passed its checks, but no new file could be made beside it: the existing
  // file may still take the text in place.
  const bool noNewFile = !begun && !file.target.empty();
  if (!noNewFile || inPlace == InPlaceForm::NONE || !file.replaces) return outcome;
  return writeInPlace(target, bytes);
}

FileWriteOutcome fileCanBeReplaced(const std::string& target, InPlaceForm inPlace) {
  const FileWriteOutcome checked = checkFileTarget(target);
  if (!checked.written()) return checked;
  std::string scratch;
  const int fd = createTemporaryBeside(target, scratch);
  if (fd >= 0) {
    unlink(scratch.c_str());
    close(fd);
    return {};
  }
  const int error = errno;
  // The check above leaves a missing file or a plain one, which this asks about.
  if (inPlace != InPlaceForm::NONE && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0)
    return {};
  return failure(error);
}

std::string fileWriteMessage(const FileWriteOutcome& outcome, std::string_view name) {
  const std::string file(name);
  switch (outcome.result) {
    case FileWriteResult::WRITTEN: return "";
    case FileWriteResult::LINK: return file + " is a link to another file; not written";
    case FileWriteResult::NOT_REGULAR: return file + " is not a regular file; not written";
    case FileWriteResult::OTHER_OWNER: return file + " belongs to another user; not written";
    case FileWriteResult::DISK_FULL: return "Disk full: " + file + " not saved";
    case FileWriteResult::FAILED: break;
  }
  return file + " not saved: " + std::strerror(outcome.error);
}

}  // namespace pc
