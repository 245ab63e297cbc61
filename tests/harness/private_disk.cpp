// Test harness: a tmpfs in a child's own mount namespace, entered as root or through a user namespace.
#include "harness/private_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

#include "harness/child_process.h"

namespace harness {
namespace {

bool writeProcFile(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}

// A mount namespace of the process's own: directly as root, else as the root of a user
// namespace that maps only the user running the tests.
bool enterOwnMountNamespace() {
  if (unshare(CLONE_NEWNS) == 0) return true;
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  writeProcFile("/proc/self/setgroups", "deny");
  return writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
         writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

}  // namespace

int onPrivateDisk(int kilobytes, int files, const std::function<int()>& body) {
  return inChild([&] {
    // Mounts made in the new namespace must not reach the one it was copied from.
    if (!enterOwnMountNamespace() || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return NO_PRIVATE_DISK;
    char dir[] = "/tmp/fishin_disk_XXXXXX";
    if (mkdtemp(dir) == nullptr) return NO_PRIVATE_DISK;
    const std::string options =
        "size=" + std::to_string(kilobytes) + "k,nr_inodes=" + std::to_string(files) + ",mode=0777";
    int result = NO_PRIVATE_DISK;
    if (mount("tmpfs", dir, "tmpfs", 0, options.c_str()) == 0) {
      result = chdir(dir) == 0 ? body() : NO_PRIVATE_DISK;
      if (chdir("/") != 0) result = NO_PRIVATE_DISK;
      umount2(dir, MNT_DETACH);
    }
    rmdir(dir);
    return result;
  });
}

void fillDisk(const std::string& name) {
  const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string block(4096, 'f');
  while (write(fd, block.data(), block.size()) > 0) {
  }
  // The last partial page.
  while (write(fd, "f", 1) > 0) {
  }
  close(fd);
}

}  // namespace harness
