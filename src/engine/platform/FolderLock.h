#pragma once
// An exclusive claim on a folder through a lock file, held until destruction. The kernel drops the claim when the
// process ends, however it ends, so a crash leaves no stale lock behind.

#include <memory>
#include <string>

namespace dusk {

class FolderLock {
 public:
  /// Claims `folder/lockName`; nullptr and a reason when another process holds it or the file cannot be made.
  static std::unique_ptr<FolderLock> Acquire(const std::string& folder, const std::string& lockName,
                                             std::string* error);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace dusk
