/*
 * Tries once, without waiting, to lock the file and keeps the descriptor open for the object's
 * lifetime, since the lock lasts as long as it does.
 */
#include "platform/posix/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

DataFolderLock::DataFolderLock(const std::string& folder) {
  // A child process that inherited the descriptor would keep the lock alive, hence O_CLOEXEC.
  fd_ = open((folder + "/hedgerow.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return;
  int taken = 0;
  do {
    taken = flock(fd_, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  if (taken == 0) {
    outcome_ = Outcome::Held;
  } else if (errno == EWOULDBLOCK) {
    outcome_ = Outcome::TakenByAnother;
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);  // closing the only descriptor lets go of the lock
}

}  // namespace platform
