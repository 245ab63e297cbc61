// Files written whole or not at all: a new file beside the target renamed over it, and the reason when a target is refused.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

// How writing a file ended.
enum class FileWriteResult {
  WRITTEN,
  LINK,         // the name is a symbolic link, or the file has other names besides it
  NOT_REGULAR,  // a directory, FIFO, device or socket stands under the name
  OTHER_OWNER,  // the file belongs to another user
  DISK_FULL,    // no room for the bytes or for a new file
  FAILED,       // anything else, with its errno
};

struct FileWriteOutcome {
  FileWriteResult result = FileWriteResult::WRITTEN;
  int error = 0;  // the errno behind DISK_FULL and FAILED
  bool written() const { return result == FileWriteResult::WRITTEN; }
};

// What may be done where no new file can be made beside the target (a folder the user
// cannot write, or a disk without a free file).
enum class InPlaceForm {
  NONE,  // nothing: the write fails
  // For text whose reader skips trailing blanks after its last line: the new text, padded
  // with blanks to the old file's length, goes over the old file in one write, and the file
  // is cut to the new length after that. At every moment the file reads as the old text or
  // the new one.
  BLANK_PADDED,
};

// A file being written: the new file beside the target, until it is renamed over it.
struct FileReplacement {
  int fd = -1;
  std::string target;
  std::string temporary;
  bool replaces = false;  // a file stands at the target now
  unsigned mode = 0;      // the permissions the file gets
  int group = -1;         // the group it keeps, or -1
  int writeError = 0;     // the first write's failure
};

// Whether the target may be replaced: it does not exist, or it is a regular file with this
// one name, of the user running the program, and not reached through a symbolic link.
// Only looks: nothing is opened.
FileWriteOutcome checkFileTarget(const std::string& target);

// Starts writing target: removes what killed runs left beside it, checks it and makes the
// new file beside it (file.fd, open for writing). On failure nothing has changed on disk.
FileWriteOutcome beginFileReplacement(FileReplacement& file, const std::string& target);
// Writes all the bytes at the end of the new file; false, with the reason kept for the
// finish, when they could not all be written.
bool writeFileReplacement(FileReplacement& file, const void* bytes, size_t count);
// Ends the write. When every write went through (and writeError, an errno of the caller's
// own writes on file.fd, is 0), the new file is flushed to the disk and renamed over the
// target; otherwise, or when that fails, the new file goes and the target stays as it was.
FileWriteOutcome finishFileReplacement(FileReplacement& file, int writeError = 0);

// The whole of a file's new contents, written through a new file beside it; where none can
// be made there, in the in-place form given.
FileWriteOutcome replaceFile(const std::string& target, std::string_view bytes,
                             InPlaceForm inPlace = InPlaceForm::NONE);

// Whether replaceFile could write target now: the target passes checkFileTarget and either
// a new file can be made beside it, or, with an in-place form, the existing file can be
// written. Nothing on disk changes: no file is opened for writing, and the scratch file
// made to try the folder is removed at once.
FileWriteOutcome fileCanBeReplaced(const std::string& target, InPlaceForm inPlace = InPlaceForm::NONE);

// What to tell the user about a file that was not written, named name: "Disk full: F1224.PNG
// not saved", "F1224.DAT is a link to another file; not written", ... Empty when it was.
std::string fileWriteMessage(const FileWriteOutcome& outcome, std::string_view name);

}  // namespace pc
