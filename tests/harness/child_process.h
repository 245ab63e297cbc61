// Test harness: a test body run in a child process of its own, for what would end or change the whole process.
#pragma once
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace harness {

// Runs body in a child process and gives its exit status (body's result), or -signal when
// a signal ended it. An alarm ends a child that hangs after 20 seconds (-SIGALRM, -14).
template <typename Body>
int inChild(Body body) {
  pid_t pid = fork();
  if (pid == 0) {
    alarm(20);
    _exit(body());
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// "nobody", whom a test run as root takes for a second user.
constexpr uid_t OTHER_USER = 65534;
constexpr gid_t OTHER_GROUP = 65534;

// Makes the calling process (a child of the test's) "nobody", without root's groups; true
// when it worked.
inline bool becomeOtherUser() {
  return setgroups(0, nullptr) == 0 && setgid(OTHER_GROUP) == 0 && setuid(OTHER_USER) == 0;
}

}  // namespace harness
