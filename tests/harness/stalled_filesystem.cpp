// Test harness: the stalled filesystem with libfuse3's high-level interface, served by a loop on a thread of its own.
#include "harness/stalled_filesystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#ifdef FISHIN_HAVE_FUSE
#define FUSE_USE_VERSION 31
#include <fuse.h>
#endif

namespace harness {
namespace {

// How long a write waits at most, however the test goes.
constexpr int STALL_END_S = 30;

}  // namespace

#ifdef FISHIN_HAVE_FUSE
namespace {

StalledFilesystem* self() {
  return static_cast<StalledFilesystem*>(fuse_get_context()->private_data);
}

fuse_operations operations() {
  fuse_operations ops{};
  ops.getattr = [](const char* path, struct stat* st, fuse_file_info*) {
    return self()->attributes(path, st);
  };
  ops.create = [](const char* path, mode_t, fuse_file_info*) { return self()->create(path); };
  ops.open = [](const char*, fuse_file_info*) { return 0; };
  ops.truncate = [](const char*, off_t, fuse_file_info*) { return 0; };
  ops.write = [](const char*, const char*, size_t, off_t, fuse_file_info*) {
    return self()->write();
  };
  ops.flush = [](const char*, fuse_file_info*) { return 0; };
  ops.release = [](const char*, fuse_file_info*) { return 0; };
  return ops;
}

}  // namespace
#endif

StalledFilesystem::StalledFilesystem(bool stallCreating) : stallCreating_(stallCreating) {
#ifndef FISHIN_HAVE_FUSE
  unavailable_ = "built without libfuse3 (libfuse3-dev)";
#else
  if (geteuid() != 0 || access("/dev/fuse", R_OK | W_OK) != 0) {
    unavailable_ = "mounting a FUSE filesystem needs root and /dev/fuse";
    return;
  }
  mountPoint_ = dir_.file("mnt");
  mkdir(mountPoint_.c_str(), 0755);
  char name[] = "stalled";
  char* argv[] = {name, nullptr};
  fuse_args args = FUSE_ARGS_INIT(1, argv);
  const fuse_operations ops = operations();
  fuse_ = fuse_new(&args, &ops, sizeof ops, this);
  fuse_opt_free_args(&args);
  if (fuse_ == nullptr || fuse_mount(fuse_, mountPoint_.c_str()) != 0) {
    if (fuse_ != nullptr) fuse_destroy(fuse_);
    fuse_ = nullptr;
    unavailable_ = "the FUSE filesystem could not be mounted";
    return;
  }
  loop_ = std::thread([this] { fuse_loop(fuse_); });
#endif
}

StalledFilesystem::~StalledFilesystem() {
#ifdef FISHIN_HAVE_FUSE
  if (fuse_ == nullptr) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  fuse_exit(fuse_);
  fuse_unmount(fuse_);
  loop_.join();
  fuse_destroy(fuse_);
#endif
}

int StalledFilesystem::attributes(const char* path, struct stat* st) {
  *st = {};
  if (std::string(path) == "/") {
    st->st_mode = S_IFDIR | 0777;
    st->st_nlink = 2;
    return 0;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  if (files_.count(path) == 0) return -ENOENT;
  st->st_mode = S_IFREG | 0644;
  st->st_nlink = 1;
  return 0;
}

int StalledFilesystem::create(const char* path) {
  if (stallCreating_) return stall();
  std::lock_guard<std::mutex> lock(mutex_);
  files_.insert(path);
  return 0;
}

int StalledFilesystem::write() { return stall(); }

int StalledFilesystem::stall() {
  // A program under test that waits for this on its own thread would never end (the loop
  // that answers is its own): past a long while the call fails anyway.
  std::unique_lock<std::mutex> lock(mutex_);
  stop_.wait_for(lock, std::chrono::seconds(STALL_END_S), [this] { return stopping_; });
  return -EIO;
}

}  // namespace harness
