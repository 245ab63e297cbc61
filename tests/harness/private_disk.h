// Test harness: a small tmpfs seen only by a child process, for what a full disk does to a write.
#pragma once
#include <functional>
#include <string>

namespace harness {

// What onPrivateDisk gives when no file system of the test's own can be mounted here.
constexpr int NO_PRIVATE_DISK = 77;

// Runs body in a child process whose current directory is a fresh tmpfs of the given size
// in kilobytes and number of files (its root included). The file system is mounted in a
// mount namespace of the child's own (inside a user namespace of its own where the tests
// do not run as root), so that nothing outside the child sees it and it goes with the
// child. body's result; NO_PRIVATE_DISK when no such disk can be had here; -signal when a
// signal ended the child (an alarm ends it after 20 seconds).
int onPrivateDisk(int kilobytes, int files, const std::function<int()>& body);

// Fills the disk of the current directory to its last byte with a file of this name.
void fillDisk(const std::string& name);

}  // namespace harness
