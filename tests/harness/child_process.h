// Test harness: a test body run in a child process of its own, for what would end or change the whole process.
#pragma once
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

}  // namespace harness
