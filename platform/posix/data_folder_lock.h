#pragma once
// One game process at a time writes a data folder. The first takes an exclusive lock on
// <folder>/hedgerow.lock; a second process finds it taken and plays without saving. The system
// lets go of the lock when the process ends in any way, a kill included, so a lock is never
// left behind. The lock file itself stays, empty.
#include <string>

namespace platform {

class DataFolderLock {
 public:
  enum class Outcome {
    Held,            // this process may write the folder
    TakenByAnother,  // another process holds it
    Unsupported,     // the folder's file system has no locks (or the lock file cannot be made)
  };

  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  Outcome outcome() const { return outcome_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::Unsupported;
};

}  // namespace platform
