// Test harness: a private cupsd with a capture backend, started and stopped with time-outs.
#include "harness/cups_server.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "harness/tmux_session.h"

namespace harness {
namespace {

// Sets up a cupsd of its own in a temporary directory, runs CUPS tools against it and reads back
// the jobs it captured. The constructor goes from checks to directories, configuration, fork, a
// wait for the socket and the making of the queue; a step it finds failed leaves its reason in
// unavailable_, so ready() is to be asked before run() or waitForJob(). A job passes through the
// queue to the capture script, whose output file waitForJob() polls for. pid_ is positive while
// there is a child for the destructor to stop.
constexpr const char* CUPSD = "/usr/sbin/cupsd";
constexpr const char* CUPS_LIBRARY_DIR = "/usr/lib/cups";
constexpr int START_TIME_OUT_MS = 10000;
constexpr int STOP_TIME_OUT_MS = 5000;

// The backend of the queue: copies the job to the file its device URI names.
constexpr const char* CAPTURE_BACKEND =
    "#!/bin/sh\n"
    "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; fi\n"
    "out=${DEVICE_URI#capture:}-$1\n"
    "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi\n"
    "mv \"$out.part\" \"$out\"\n";

// Connects instead of looking for the socket's file, because the file exists from bind on, before
// the server listens.
bool accepts(const std::string& socketPath) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}

// A directory the server's backends (run as lp) may write in; false when it cannot be made.
bool makeOwnedByLp(const std::string& path) {
  std::filesystem::create_directories(path);
  const passwd* lp = getpwnam("lp");
  return lp != nullptr && chown(path.c_str(), lp->pw_uid, lp->pw_gid) == 0;
}

}  // namespace

std::string CupsServer::missingPrerequisite() {
  if (access(CUPSD, X_OK) != 0) return "cupsd is not installed (cups-daemon)";
  // Asks the shell, since lpadmin may be in any directory of PATH, while cupsd is run from a fixed
  // path.
  if (std::system("command -v lpadmin > /dev/null 2>&1") != 0)
    return "lpadmin is not installed (cups-client)";
  if (geteuid() != 0) return "a private cupsd needs root (it runs its backends as lp)";
  return "";
}

CupsServer::CupsServer() {
  unavailable_ = missingPrerequisite();
  if (!unavailable_.empty()) return;
  const std::string d = dir_.path();
  // Mode 0755 lets the user lp pass through to the subdirectories its backends write in.
  if (d.empty() || chmod(d.c_str(), 0755) != 0) {
    unavailable_ = "no directory for the server";
    return;
  }
  for (const char* sub : {"etc", "bin/backend"}) std::filesystem::create_directories(d + "/" + sub);
  for (const char* sub : {"spool", "cache", "state", "log", "out"})
    if (!makeOwnedByLp(d + "/" + sub)) {
      unavailable_ = "no user lp for the server's directories";
      return;
    }
  std::error_code ignored;
  // Links everything of the installed CUPS but its backends, so capture is the only backend this
  // server finds. With the error code, a directory that cannot be opened gives no entries instead
  // of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(CUPS_LIBRARY_DIR, ignored))
    if (entry.path().filename() != "backend")
      std::filesystem::create_symlink(entry.path(), d + "/bin/" + entry.path().filename().string(),
                                      ignored);
  // The script writes under a .part name and then renames: job 1 goes to out/job-1.part and
  // becomes out/job-1, so a file under the final name is complete.
  writeFile(d + "/bin/backend/capture", CAPTURE_BACKEND);
  chmod((d + "/bin/backend/capture").c_str(), 0755);
  writeFile(d + "/etc/cups-files.conf",
            "RequestRoot " + d + "/spool\nCacheDir " + d + "/cache\nStateDir " + d +
                "/state\nServerRoot " + d + "/etc\nServerBin " + d + "/bin\nAccessLog " + d +
                "/log/access_log\nErrorLog " + d + "/log/error_log\nPageLog " + d +
                "/log/page_log\nTempDir " + d + "/spool\nUser lp\nGroup lp\n");
  writeFile(d + "/etc/cupsd.conf",
            "Listen " + socket() +
                "\nWebInterface No\nBrowsing No\nLogLevel warn\nDirtyCleanInterval 0\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n");

  // Everything the child needs is made before the fork: it only opens, duplicates and execs.
  const std::string logPath = d + "/cupsd.out", conf = d + "/etc/cupsd.conf",
                    filesConf = d + "/etc/cups-files.conf";
  pid_ = fork();
  if (pid_ == 0) {
    int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
      dup2(log, 1);
      dup2(log, 2);
    }
    // In a session of its own the server does not get the signals of the test's terminal, such as
    // Ctrl-C.
    setsid();
    execl(CUPSD, "cupsd", "-f", "-c", conf.c_str(), "-s", filesConf.c_str(),
          static_cast<char*>(nullptr));
    // Reached only when execl failed; _exit leaves the parent's copied buffers and exit handlers
    // alone, and the loop below sees the child end.
    _exit(127);
  }
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(START_TIME_OUT_MS);
  while (!accepts(socket())) {
    // Either fork failed or the child has already ended. waitpid has then reaped it, so pid_ goes
    // back to -1 and the destructor does not signal a number that may belong to another process.
    if (pid_ < 0 || waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      unavailable_ = "cupsd did not start: " + readFile(d + "/cupsd.out");
      return;
    }
    // The child still runs here, so pid_ is kept and the destructor stops it.
    if (std::chrono::steady_clock::now() > deadline) {
      unavailable_ = "cupsd did not listen within 10 seconds";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // After -p, -E enables the queue and lets it accept jobs; before -p it would ask for encryption.
  // The default is set only when the queue was made.
  if (run("lpadmin -p cap -v " + shellQuote("capture:" + d + "/out/job") + " -E -m raw") != 0 ||
      run("lpadmin -d cap") != 0)
    unavailable_ = "the capture queue could not be made: " + readFile(d + "/log/error_log");
}

// Asks with SIGTERM, and after 5 seconds forces the end with SIGKILL and waits without a limit to
// reap the child. dir_ is destroyed after this body, so the server is gone before its directory.
CupsServer::~CupsServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(STOP_TIME_OUT_MS);
  while (waitpid(pid_, nullptr, WNOHANG) != pid_) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The command reaches the shell as it is, so callers quote their own arguments; timeout ends a
// tool that takes over 10 seconds, which then counts as failed.
int CupsServer::run(const std::string& command) const {
  int status = -1;
  runCommand(
      "env CUPS_SERVER=" + shellQuote(socket()) + " timeout 10 " + command + " > /dev/null 2>&1",
      &status);
  return status;
}

// A job without bytes gives the same empty result as a time-out.
std::string CupsServer::waitForJob(int number, int milliseconds) const {
  const std::string path = dir_.file("out/job-" + std::to_string(number));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (access(path.c_str(), F_OK) != 0) {
    if (std::chrono::steady_clock::now() > deadline) return "";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return readFile(path);
}

}  // namespace harness
