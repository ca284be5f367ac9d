#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/base/Log.h"

namespace dusk {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::string& folder, const std::string& lockName,
                                                std::string* error) {
  std::string path = folder + "/" + lockName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = fmt::format("cannot write in the data folder {}: {}", folder, std::strerror(errno));
    return nullptr;
  }
  // flock, unlike fcntl locks, also refuses a second claim from this same process.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int reason = errno;
    char pid[32] = {};
    ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
    ::close(fd);
    if (error) {
      if (reason == EWOULDBLOCK) {
        std::string holder = n > 0 ? fmt::format(" (process {})", std::string(pid, static_cast<size_t>(n))) : "";
        *error = fmt::format("the data folder {} is in use by another Duskline{}", folder, holder);
      } else {
        *error = fmt::format("cannot lock the data folder {}: {}", folder, std::strerror(reason));
      }
    }
    return nullptr;
  }
  // The holder's process id, so that a refused process can say who holds the folder.
  std::string pid = std::to_string(::getpid());
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    log::Warning("cannot write the process id into {}: {}", path, std::strerror(errno));
  }
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
  // Unlocked before closing; the file stays, since removing it would race with a process about to lock it.
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

}  // namespace dusk
